#pragma once
// The screens the command table runs are called through here, so that a
// test can put a function of its own in place of a screen (a step that
// records its call, or one that fails) for every command that runs it. The
// program itself replaces nothing: each command runs the screens its row of
// the table names.
//
// Screens report as the widgets do, through the toolkit's lastKey: 27 when
// the step ended with Esc.

#include <any>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "forms/screen_context.h"

namespace tallix::shell {

class CommandHooks {
 public:
  template <typename Result>
  using Screen = Result (*)(forms::ScreenContext&);
  template <typename Result>
  using Instead = std::function<Result(forms::ScreenContext&)>;

  // From now on `instead` runs wherever a command runs `screen`.
  template <typename Result>
  void replace(Screen<Result> screen, std::type_identity_t<Instead<Result>> instead) {
    for (Replaced& replaced : replaced_) {
      if (replaced.screen == key(screen)) {
        replaced.instead = std::move(instead);
        return;
      }
    }
    replaced_.push_back({key(screen), std::move(instead)});
  }

  // Runs the screen, or what replaced it.
  template <typename Result>
  Result run(Screen<Result> screen, forms::ScreenContext& ctx) const {
    for (const Replaced& replaced : replaced_) {
      if (replaced.screen == key(screen)) {
        return std::any_cast<const Instead<Result>&>(replaced.instead)(ctx);
      }
    }
    return screen(ctx);
  }

 private:
  // Screens of every result type, told apart by their address.
  using Key = void (*)();
  template <typename Result>
  static Key key(Screen<Result> screen) {
    return reinterpret_cast<Key>(screen);
  }

  struct Replaced {
    Key screen;
    std::any instead;  // the Instead<Result> of the screen's result
  };
  std::vector<Replaced> replaced_;
};

}  // namespace tallix::shell
