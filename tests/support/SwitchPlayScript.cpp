#include "support/SwitchPlayScript.h"

#include "platform/SwitchPlay.h"

namespace garmentia {

// The targets counted in their order: no door open (shelf 0-7, doors 8-21, "Be an Artist",
// the way out), the jackets open (garments 0-9, "Close" 10, shelf 11-18, doors 19-31,
// "Be an Artist" 32, the way out 33), the artist mode (paints 0-17, "Whoops" 18,
// "Finished Painting" 19, then the 28 places this picture has: the left ear is place 21).
const std::vector<SwitchMove>& SwitchPlayMoves() {
    static const std::vector<SwitchMove> moves{
        {0, 4},  // the sound question: the first press answers yes
        {0, 4},  // the figure of shelf place 0 comes down
        {9, 3},  // the jackets' doors
        {1, 3},  // the second jacket on
        {0, 3},  // and off
        {31, 4}, // be an artist
        {4, 1},  // the fifth paint
        {17, 2}, // onto the left ear
        {46, 4}, // finished painting (round the 48 targets)
        {11, 4}, // the figure put away
        {22, 1}, // the way out
        {0, 6},  // yes
    };
    return moves;
}

std::string TwoSwitchScript() {
    std::string script = "switch two\nwait " + std::to_string(SwitchPlayFirstPressSeconds) + "\n";
    for (const SwitchMove& move : SwitchPlayMoves()) {
        for (int step = 0; step < move.Steps; ++step)
            script += "key Space\nwait 0.1\n";
        script += "key Enter\nwait " + std::to_string(move.CommandSeconds) + "\n";
    }
    return script;
}

std::string OneSwitchScript(double scanSeconds, double pressInto) {
    const std::vector<SwitchMove>& moves = SwitchPlayMoves();
    std::string script = SwitchPlayLine({1, scanSeconds}) + "\nwait " +
                         std::to_string(SwitchPlayFirstPressSeconds) + "\nkey Space\n";
    for (std::size_t move = 1; move < moves.size(); ++move)
        script +=
            "wait " + std::to_string(moves[move].Steps * scanSeconds + pressInto) + "\nkey Space\n";
    return script + "wait 6\n";
}

} // namespace garmentia
