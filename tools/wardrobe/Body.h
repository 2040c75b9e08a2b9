#pragma once
// The shared body of each side. Every figure of a side stands in this pose and every
// garment of the side is cut from these measures, so any garment fits any figure.
// Horizontal measures are distances left of the centre line; the right side mirrors them.
#include "Geometry.h"

namespace garmentia::wardrobe {

struct Body {
    int Cx = 0; // centre line in drawing coordinates
    int HeadCy = 104, HeadRx = 21, HeadRy = 16;
    int NeckY = 121, NeckHalf = 6;
    int ShoulderY = 128, ShoulderHalf = 22;
    int ArmpitY = 144, ArmpitHalf = 19;
    int WaistY = 172, WaistHalf = 15;
    int HipY = 194, HipHalf = 23;
    int CrotchY = 208;
    int KneeY = 240;
    int AnkleY = 282, AnkleOuter = 17, AnkleInner = 6;
    int WristY = 196, WristOuter = 36, WristInner = 28;
    int FootCy = 290, FootOffset = 13, FootRx = 11, FootRy = 6;

    // Outline x of the limbs and torso at height y (left side, absolute drawing x).
    int ArmOuterX(int y) const;
    int ArmInnerX(int y) const;
    int SideX(int y) const; // torso side, armpit to hip
    int LegOuterX(int y) const;
    int LegInnerX(int y) const;
    Pt ShoulderCap() const { return {Cx - ShoulderHalf - 2, ShoulderY + 4}; }
    Pt Paw() const { return {Cx - (WristOuter + WristInner) / 2, WristY + 5}; }
    Pt Foot() const { return {Cx - FootOffset, FootCy}; }
    Pt HeadTop() const { return {Cx, HeadCy - HeadRy}; }
};

const Body& GBody();
const Body& BBody();

} // namespace garmentia::wardrobe
