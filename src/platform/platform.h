#pragma once
// The machine the program runs on: video memory, keyboard, speaker, printer,
// BIOS data area, clock and file system over one console backend. main creates one over
// the terminal; every test creates a fresh one over the headless backend.

#include "platform/bios_data_area.h"
#include "platform/cell_screen.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/speaker.h"

namespace tallix::platform {

struct Platform {
  Platform(Console& consoleBackend, Clock& systemClock, Printer& printerDestination,
           FileSystem& fileSystem)
      : console(consoleBackend),
        clock(systemClock),
        printer(printerDestination),
        files(fileSystem) {}
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  Console& console;
  Clock& clock;
  Printer& printer;
  FileSystem& files;
  CellScreen screen;
  BiosDataArea bios;
  Keyboard keyboard{console, screen, bios};
  Speaker speaker{console};
};

}  // namespace tallix::platform
