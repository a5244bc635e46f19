/*
 * Packs foreground, background and blink into one attribute value and unpacks it, with a second
 * pair of functions that passes intensity and blink separately.
 */
#include "textwin/attributes.h"

namespace tallix::textwin {

int makeAttr(int& fg, int& bg) {
  fg %= 32;
  bg %= 8;
  int attribute = bg * 16 + fg;
  // fg still carries 16 here, so 112 more makes the 128 of bit 7: fg 20 on bg 1 gives 36 + 112 =
  // 148, which is 128 + 16 + 4.
  if (fg >= 16 && fg <= 31) attribute += 112;  // foreground fg - 16, blinking
  if (attribute == 8) attribute = 7;
  return attribute;
}

void splitAttr(int attribute, int& fg, int& bg) {
  fg = (attribute & 7) + ((attribute & 8) != 0 ? 8 : 0) + ((attribute & 128) != 0 ? 16 : 0);
  bg = (attribute / 16) & 7;
}

int makeAttr4(int& fg, int& bg, int intensity, int blink) {
  fg %= 8;
  bg %= 8;
  int foreground = fg + 8 * intensity + 16 * blink;
  return makeAttr(foreground, bg);
}

void splitAttr4(int attribute, int& fg, int& bg, int& intensity, int& blink) {
  fg = attribute & 7;
  bg = (attribute >> 4) & 7;
  intensity = (attribute >> 3) & 1;
  blink = (attribute >> 7) & 1;
}

}  // namespace tallix::textwin
