// The headless script reader: any text either parses or is refused with a message naming
// its line, and a parsed script keeps time (or looks) in order and events in the screen's
// bounds.
#include <string>

#include "FuzzRig.h"
#include "platform/Display.h"
#include "platform/headless/Script.h"

using namespace garmentia;

namespace {

void CheckEvents(const Script& script) {
    std::int64_t previous = 0;
    for (std::size_t index = 0; index < script.Events.size(); ++index) {
        const ScriptEvent event = script.Events[index];
        if (event.At < previous) Broken("events are in time order");
        previous = event.At;
        if (event.Kind == ScriptEventKind::MouseMove &&
            (event.X < 0 || event.X >= Display::Width || event.Y < 0 || event.Y >= Display::Height))
            Broken("mouse moves stay on the screen");
        if (event.Kind == ScriptEventKind::Key && event.Key.empty()) Broken("a key is never empty");
    }
    // A recording on the game's looks places its events by look, and its clock never goes back.
    if ((script.OnLooks ? script.EndLook : script.EndMicroseconds) < previous)
        Broken("input ends after its last event");
    for (std::size_t step = 1; step < script.ClockSteps.size(); ++step)
        if (script.ClockSteps[step].Microseconds < script.ClockSteps[step - 1].Microseconds ||
            script.ClockSteps[step].Look < script.ClockSteps[step - 1].Look)
            Broken("the recorded clock goes on in order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        CheckEvents(ParseScript(InputText(data, size)));
    } catch (const ScriptError& error) {
        if (std::string(error.what()).rfind("script line ", 0) != 0)
            Broken("a refusal names its line");
    }
    return 0;
}
