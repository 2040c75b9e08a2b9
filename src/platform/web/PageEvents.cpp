/*
 * Gives the page its event numbers one call at a time, each under a group and a name: first the
 * fixed table, then the controller buttons.
 */
#include "platform/web/PageEvents.h"

#include <emscripten.h>

#include <string>

namespace garmentia {

namespace {

EM_JS(void, TellPageNumber, (const char* group, const char* name, int value),
      { Module.garmentia.learnNumber(UTF8ToString(group), UTF8ToString(name), value); });

void TellNumber(std::string_view group, std::string_view name, int value) {
    // The copies add the closing zero that UTF8ToString needs and a string_view may lack.
    TellPageNumber(std::string(group).c_str(), std::string(name).c_str(), value);
}

} // namespace

void TellPageEventNumbers() {
    for (const PageNumber& number : PageNumbers)
        TellNumber(number.Group, number.Name, number.Value);
    for (std::size_t place = 0; place < PadActions.size(); ++place)
        TellNumber("padPlace", PadActions[place].Label, static_cast<int>(place));
}

} // namespace garmentia
