// closet OUTPUT_FILE: compiles the closet picture rows, its patterns, the palette and the
// credits' title drawing into the closet data file (GARMENT.DAT).
#include <fstream>
#include <iostream>

#include "ClosetFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: closet OUTPUT_FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << garmentia::closet::FormatClosetFile();
    out.close();
    if (!out) {
        std::cerr << "closet: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
