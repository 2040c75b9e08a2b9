#include "ClosetFile.h"

namespace garmentia::closet {

// One hex digit (the attribute) per pixel. None uses 5, where every closet fill stops, or
// 14, which marks the garments' fills on a figure.
const ClosetPatterns& Patterns() {
    static const ClosetPatterns patterns{
        // Floor: orange boards with brown seams, each row of boards offset from the last.
        {"BBB6BBBB", "BBB6BBBB", "66666666", "BBBBBBB6", "BBBBBBB6", "66666666"},
        // Wall: light grey paper sprinkled with small pink flowers.
        {"77777777", "77777777", "777C7777", "77CFC777", "777C7777", "77777777", "77777777",
         "77777777"},
        // Fill pattern 1: blue with white polka dots.
        {"11111111", "11F11111", "11111111", "11111F11"},
        // Fill pattern 2: red and white stripes.
        {"AAAAAAAA", "AAAAAAAA", "FFFFFFFF", "FFFFFFFF"},
        // Fill pattern 3: green and grey gingham.
        {"22227777", "22227777", "22227777", "22227777", "77772222", "77772222", "77772222",
         "77772222"},
    };
    return patterns;
}

} // namespace garmentia::closet
