#pragma once
// The code page 437 table is a text basic (the CSV reader needs it below the
// platform); the platform's units and the reports name it from here.

#include "basics/cp437.h"

namespace tallix::platform {

using basics::appendUtf8;
using basics::cp437ToUnicode;
using basics::cp437ToUtf8;
using basics::firstUtf8Char;
using basics::isUtf8;
using basics::unicodeToCp437;
using basics::Utf8Char;
using basics::utf8ToCp437;

}  // namespace tallix::platform
