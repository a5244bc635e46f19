/*
 * Checks how raw terminal bytes become PC keys, either plain codes or extended scan codes. Bytes
 * go in through feed() and keys come out through next(); an unfinished escape sequence or UTF-8
 * character is kept back, with incomplete() true, until more bytes arrive or expire() ends the
 * wait. The table tests push whole inputs through decodeAll(), while the others drive one decoder
 * step by step to look at its state between reads.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallix::platform {
namespace {

// Feeds everything as one read and then lets the delay run out, so that a lone Esc at the end
// comes out as a key. Without expire() it would stay held and the result would lack it.
std::vector<Key> decodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  decoder.feed(bytes);
  decoder.expire();
  std::vector<Key> keys;
  while (auto key = decoder.next()) keys.push_back(*key);
  return keys;
}

struct Case {
  std::string bytes;
  std::vector<Key> keys;
};

TEST(KeyDecoder, KeysArriveAsThePcGaveThem) {
  // Terminals differ, so several sequences lead to one key: Home arrives as ESC [ H, ESC O H, ESC
  // [ 1 ~ or ESC [ 7 ~. The numbers before ~ have gaps: 15 is F5, but 17 is F6 and 21 is F10.
  const std::vector<Case> cases = {
      {"a", {plainKey('a')}},
      {"\r", {plainKey(keys::enter)}},
      {"\n", {plainKey(keys::enter)}},
      {"\x7f", {plainKey(keys::backspace)}},
      {"\x08", {plainKey(keys::backspace)}},
      {"\t", {plainKey(keys::tab)}},
      {"\x01\x1a\x03\x13\x11",
       {plainKey(1), plainKey(26), plainKey(3), plainKey(19), plainKey(17)}},
      {"\x1b", {plainKey(keys::esc)}},
      {"\x1b[A\x1b[B\x1b[C\x1b[D",
       {extendedKey(scan::up), extendedKey(scan::down), extendedKey(scan::right),
        extendedKey(scan::left)}},
      {"\x1bOA\x1bOD", {extendedKey(scan::up), extendedKey(scan::left)}},
      {"\x1b[H\x1b[F\x1bOH\x1bOF\x1b[1~\x1b[4~\x1b[7~\x1b[8~",
       {extendedKey(scan::home), extendedKey(scan::end), extendedKey(scan::home),
        extendedKey(scan::end), extendedKey(scan::home), extendedKey(scan::end),
        extendedKey(scan::home), extendedKey(scan::end)}},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~",
       {extendedKey(scan::ins), extendedKey(scan::del), extendedKey(scan::pgUp),
        extendedKey(scan::pgDn)}},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS",
       {extendedKey(scan::f1), extendedKey(scan::f2), extendedKey(scan::f3),
        extendedKey(scan::f4)}},
      {"\x1b[11~\x1b[15~\x1b[17~\x1b[21~",
       {extendedKey(scan::f1), extendedKey(scan::f5), extendedKey(scan::f6),
        extendedKey(scan::f10)}},
      {"\x1b[[A\x1b[[E", {extendedKey(scan::f1), extendedKey(scan::f5)}},
      {"\x1b[1;1P", {extendedKey(scan::f1)}},
      {"\x1b[Z", {extendedKey(15)}},
      {"\x1bOM", {plainKey(keys::enter)}},
      {"\xc3\xa9", {plainKey(130)}},       // é
      {"\xe2\x95\x94", {plainKey(0xC9)}},  // ╔
      {"\xc2\xa0", {plainKey(0xFF)}},      // no-break space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.keys) << "bytes: " << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, WhatThePcHadNoKeyForIsDropped) {
  // A sequence is consumed whole even when it gives no key, or its tail would be typed: ESC [ 99 ~
  // x must yield x alone. The modifier is 1 plus a bit mask, so the 5 in 1;5A is 1 + 4, Ctrl. The
  // byte c3 needs a continuation byte, and since ( is not one, c3 is dropped and ( is still read
  // as a key. The pair c0 a9 would spell U+0029 in two bytes where one is enough, which UTF-8
  // forbids.
  const std::vector<Case> cases = {
      {"\x1b[1;5A", {}},               // Ctrl-Up
      {"\x1b[3;2~", {}},               // Shift-Del
      {"\x1b[<0;3;4M", {}},            // a mouse report
      {"\x1b[99~x", {plainKey('x')}},  // an unknown key, then x
      {"\xe4\xb8\xad", {}},            // a character code page 437 lacks
      {"\xe2\x99\xaa", {}},            // ♪ would be 13, Enter
      {"\xff\xc3(", {plainKey('(')}},  // malformed UTF-8
      {"\xc0\xa9", {}},                // overlong
      {std::string(1, '\0'), {}},      // Ctrl-Space
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.keys) << "bytes: " << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, EscFollowedByAKeyIsBothKeys) {
  // An Esc that opens no sequence is a key of its own and the next byte is decoded afresh; in the
  // second input that byte is another Esc, which does open one, the Up arrow.
  EXPECT_EQ(decodeAll("\x1bx"), (std::vector<Key>{plainKey(keys::esc), plainKey('x')}));
  EXPECT_EQ(decodeAll("\x1b\x1b[A"),
            (std::vector<Key>{plainKey(keys::esc), extendedKey(scan::up)}));
}

TEST(KeyDecoder, ASequenceSplitAcrossReadsIsWaitedFor) {
  KeyDecoder decoder;
  // After the Esc alone the decoder cannot tell the key from the start of a sequence, so nothing
  // is ready until the next bytes settle it.
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.incomplete());
  EXPECT_FALSE(decoder.keyReady());
  decoder.feed("[");
  EXPECT_TRUE(decoder.incomplete());
  decoder.feed("6~");
  EXPECT_FALSE(decoder.incomplete());
  EXPECT_EQ(decoder.next(), extendedKey(scan::pgDn));
  EXPECT_EQ(decoder.next(), std::nullopt);

  decoder.feed("\xc3");
  EXPECT_TRUE(decoder.incomplete());
  decoder.feed("\xa9");
  EXPECT_EQ(decoder.next(), plainKey(130));
}

TEST(KeyDecoder, ALoneEscIsTheEscKeyWhenTheDelayRunsOut) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_FALSE(decoder.keyReady());
  decoder.expire();
  EXPECT_FALSE(decoder.incomplete());
  EXPECT_EQ(decoder.next(), plainKey(keys::esc));

  // A cut sequence: the Esc, then what came after it as typed.
  decoder.feed("\x1b[");
  decoder.expire();
  EXPECT_EQ(decoder.next(), plainKey(keys::esc));
  EXPECT_EQ(decoder.next(), plainKey('['));

  // A cut character is lost.
  decoder.feed("\xe2\x95");
  // The byte e2 announces three bytes and two have come. Unlike an Esc, the start of a character
  // means nothing as a key, so nothing is given back.
  decoder.expire();
  EXPECT_EQ(decoder.next(), std::nullopt);
}

TEST(KeyDecoder, TheUnambiguousEncodingGivesThePcKeys) {
  // The form ending in u is ESC [ code ; modifiers u, with a Unicode number as the code and 1 plus
  // a bit mask as the modifiers: 1 Shift, 2 Alt, 4 Ctrl, 8 Super, 128 Num Lock. So 97;5 is a with
  // mask 4, Ctrl-A, which is key 1, and 57408;129 is the keypad 9 with Num Lock on, still a plain
  // 9. A colon adds a sub-field: 97:65 also names the shifted letter, and 1:3 marks event type 3,
  // a release.
  const std::vector<Case> cases = {
      {"\x1b[27u", {plainKey(keys::esc)}},  // whole at once: no delay to wait
      {"\x1b[27;1u\x1b[27;5u", {plainKey(keys::esc), plainKey(keys::esc)}},
      {"\x1b[97;5u\x1b[122;5u\x1b[117;6u", {plainKey(1), plainKey(26), plainKey(keys::ctrlU)}},
      {"\x1b[13u\x1b[13;5u\x1b[9u\x1b[9;2u\x1b[127u",
       {plainKey(keys::enter), plainKey(keys::enter), plainKey(keys::tab), extendedKey(15),
        plainKey(keys::backspace)}},
      {"\x1b[57399u\x1b[57408;129u\x1b[57409u\x1b[57413u\x1b[57414u",
       {plainKey('0'), plainKey('9'), plainKey('.'), plainKey('+'), plainKey(keys::enter)}},
      {"\x1b[57419u\x1b[57422u\x1b[57426u",
       {extendedKey(scan::up), extendedKey(scan::pgDn), extendedKey(scan::del)}},
      {"\x1b[1P\x1b[P\x1b[Q",
       {extendedKey(scan::f1), extendedKey(scan::f1), extendedKey(scan::f2)}},
      {"\x1b[97:65;6u", {plainKey(1)}},  // alternate keys reported
      {"\x1b[120;3u", {}},               // Alt-x
      {"\x1b[97;9u", {}},                // Super-a
      {"\x1b[49;5u", {}},                // Ctrl-1
      {"\x1b[57441u\x1b[57428u", {}},    // Shift alone, a media key
      {"\x1b[27;1:3u", {}},              // a release
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.keys) << "bytes: " << testing::PrintToString(c.bytes);
  }
}

TEST(KeyDecoder, TheTerminalsAnswerToTheKeyboardQuestionIsNotedNotTyped) {
  KeyDecoder decoder;
  // The answer is cut before its closing u, so it must not be noted until the second feed
  // completes it, and the keys on either side of it must keep their order.
  decoder.feed("a\x1b[?0");
  EXPECT_FALSE(decoder.takeKeyboardAnswer());
  decoder.feed("u\x1b[27u");
  EXPECT_TRUE(decoder.takeKeyboardAnswer());
  EXPECT_FALSE(decoder.takeKeyboardAnswer());  // once
  EXPECT_EQ(decoder.next(), plainKey('a'));
  EXPECT_EQ(decoder.next(), plainKey(keys::esc));
  EXPECT_EQ(decoder.next(), std::nullopt);
  decoder.feed("\x1b[?5u");
  EXPECT_TRUE(decoder.takeKeyboardAnswer());
  EXPECT_FALSE(decoder.keyReady());
}

TEST(KeyDecoder, ClearDropsHeldAndDecodedKeys) {
  KeyDecoder decoder;
  // The a and b are already decoded while the Esc is still held as a possible sequence, so clear()
  // has to empty both places.
  decoder.feed("ab\x1b");
  decoder.clear();
  EXPECT_FALSE(decoder.keyReady());
  EXPECT_FALSE(decoder.incomplete());
}

}  // namespace
}  // namespace tallix::platform
