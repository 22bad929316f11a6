#include <fmt/core.h>

#include "Tools/drive/Commands.h"
#include "Tools/drive/player/Autoplay.h"

namespace Drive {
namespace {

void PlayRun(Driver& driver, Arguments& arguments) {
    if (!arguments.Empty()) {
        if (arguments.Word() != "until") throw Failure("expected \"autoplay until CLASS\"");
        return Autoplay(driver).PlayUntil(arguments.Word());
    }
    const Autoplay::Result run = Autoplay(driver).PlayToTheEnd();
    driver.Answer(fmt::format(R"({{"cleared":{},"floor":{},"seconds":{}}})", run.cleared, run.floor, run.seconds));
}

}  // namespace

void AddPlayCommands(Driver& driver) {
    driver.Add("autoplay", PlayRun);
}

}  // namespace Drive
