/*
 * Registers the commands that pass time, shift the clock, and imitate the system taking focus or
 * sending the back key.
 */
#include "Tools/drive/Commands.h"
#include "Engine/core/System.h"
#include "Engine/input/Input.h"

namespace Drive {

using namespace Engine;

namespace {

void Wait(Driver& driver, Arguments& arguments) {
    driver.Wait(arguments.Number());
}

void JumpClock(Driver& driver, Arguments& arguments) {
    // The number is a shift in seconds, not a time of day.
    driver.Host().JumpWallClock(arguments.Number());
}

void Focus(Driver& driver, Arguments& /*arguments*/) {
    // Queued before the first frame, so the cancel is already waiting when the game runs without
    // focus.
    System<Input>().QueueCancel();
    for (const bool focused : {false, true}) {
        driver.Host().GetRuntime().SetFocus(focused);
        driver.Step();
    }
}

void Back(Driver& driver, Arguments& /*arguments*/) {
    // Press and release get a frame each, so the game can see the key held down in between.
    for (const bool down : {true, false}) {
        System<Input>().QueueKey(Key::Back, down);
        driver.Step();
    }
}

void AllowErrors(Driver& driver, Arguments& /*arguments*/) {
    // Nothing turns this off again: it holds for the rest of the driver's life, restarts included.
    driver.AllowErrors();
}

}  // namespace

void AddTimeCommands(Driver& driver) {
    driver.Add("wait", Wait);
    driver.Add("clock", JumpClock);
    driver.Add("focus", Focus);
    driver.Add("back", Back);
    driver.Add("allow-errors", AllowErrors);
}

}  // namespace Drive
