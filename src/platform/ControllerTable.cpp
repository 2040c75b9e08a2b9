/*
 * Looks up what a controller button does and lays out the controller part of the help text, both
 * from the PadActions table.
 */
#include "platform/ControllerTable.h"

#include <algorithm>

namespace garmentia {

const PadAction& PadActionOf(PadButton button) {
    // The result is dereferenced unchecked, which holds because PadActions has a row for each
    // PadButton.
    return *std::find_if(PadActions.begin(), PadActions.end(),
                         [button](const PadAction& action) { return action.Button == button; });
}

std::string ControllerHelp(std::string_view indent) {
    std::string help;
    std::string dpad;
    for (const PadAction& action : PadActions) {
        // Down, Left and Right have empty help, so the Up row speaks for the whole d-pad.
        if (action.Help.empty()) continue;
        std::string left(indent);
        left += action.Button == PadButton::DpadUp ? "d-pad" : std::string(action.Label);
        left.resize(std::max<std::size_t>(left.size() + 2, indent.size() + 18), ' ');
        help += left + std::string(action.Help) + "\n";
    }
    std::string stick(indent);
    stick += "left stick";
    stick.resize(indent.size() + 18, ' ');
    return help + stick + "moves the pointer, faster the longer it is held\n";
}

} // namespace garmentia
