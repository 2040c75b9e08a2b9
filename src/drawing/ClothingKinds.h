#pragma once
// The fourteen kinds of clothing in compartment order: number, on-screen label and the
// six-letter code that names their drawing files.
#include <array>
#include <string>
#include <string_view>

namespace garmentia {

struct ClothingKindInfo {
    int Number;
    std::string_view Label;
    std::string_view FileCode;
};

inline constexpr std::array<ClothingKindInfo, 14> ClothingKinds{{
    {1, "PURSES", "PURSES"},
    {2, "JACKETS", "JACKET"},
    {3, "BLOUSES", "BLOUSE"},
    {4, "SKIRTS", "SKIRTS"},
    {5, "SLACKS", "SLACKS"},
    {6, "HOSE", "HOSE"},
    {7, "SHOES", "GSHOES"},
    {8, "HATS", "HATS"},
    {9, "COATS", "COATS"},
    {10, "SHIRTS", "SHIRTS"},
    {11, "SWEATERS", "SWEATR"},
    {12, "PANTS", "PANTS"},
    {13, "SOCKS", "SOCKS"},
    {14, "SHOES", "BSHOES"},
}};

inline constexpr int KindCount = static_cast<int>(ClothingKinds.size());

// The hats compartment is shared: kinds before it are the G figure's, kinds after it the B's.
inline constexpr int HatsKind = 8;

// Empty for a number outside 1-14.
std::string_view KindFileCode(int kind);
// "PURSES.DWG"
std::string ItemDrawingFileName(std::string_view fileCode);
// The code written over "_______A.DWG" with the digit as seventh character: "HOSE__4A.DWG".
std::string ImportFileName(std::string_view fileCode, int digit);

} // namespace garmentia
