#pragma once
// Colour attributes: background in bits 4..6, foreground in bits 0..3,
// blinking in bit 7. Foregrounds 16..31 stand for blinking colours.

namespace tallix::textwin {

// Reduces fg modulo 32 and bg modulo 8 in place and returns the attribute;
// an attribute of exactly 8 becomes 7.
int makeAttr(int& fg, int& bg);
void splitAttr(int attribute, int& fg, int& bg);
// Foreground and background reduced modulo 8 in place, then through makeAttr.
int makeAttr4(int& fg, int& bg, int intensity, int blink);
void splitAttr4(int attribute, int& fg, int& bg, int& intensity, int& blink);

}  // namespace tallix::textwin
