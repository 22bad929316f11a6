#include <fmt/core.h>

#include "Tools/drive/Commands.h"
#include "Tools/drive/player/Autoplay.h"
#include "Tools/drive/player/Monkey.h"

namespace Drive {
namespace {

void PlayRun(Driver& driver, Arguments& arguments) {
    const std::string manner(arguments.Empty() ? "" : arguments.Word());
    if (manner == "until") return Autoplay(driver).PlayUntil(arguments.Word());
    if (manner == "for") return Autoplay(driver).PlayFor(arguments.Number());
    if (!manner.empty() && manner != "idly") throw Failure(R"(expected "idly", "for S" or "until CLASS")");

    const auto effort = manner.empty() ? Fighter::Effort::Decent : Fighter::Effort::Idle;
    const Autoplay::Result run = Autoplay(driver, effort).PlayToTheEnd();
    driver.Answer(fmt::format(R"({{"cleared":{},"floor":{},"seconds":{}}})", run.cleared, run.floor, run.seconds));
}

void PlayTheFool(Driver& driver, Arguments& arguments) {
    Monkey(driver).Play(arguments.Number());
}

}  // namespace

void AddPlayCommands(Driver& driver) {
    driver.Add("autoplay", PlayRun);
    driver.Add("monkey", PlayTheFool);
}

}  // namespace Drive
