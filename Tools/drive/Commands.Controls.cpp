/*
 * Gives the driver its commands for the interface: strokes, reading texts, waits and checks.
 * AddControlCommands binds each function to its name, and the function then takes its arguments
 * off the line from the left. Waits hand a condition to the driver's Until, while the expectations
 * look once and throw a Failure if it does not hold. Both kinds judge through Shows and
 * TextOnOneLine, so they agree on what shows and how a text is spelt.
 */
#include <fmt/format.h>

#include "Engine/core/System.h"
#include "Engine/render/Screen.h"
#include "Tools/drive/Commands.h"
#include "Tools/drive/Controls.h"
#include "Tools/drive/player/Hands.h"

namespace Drive {

using namespace Engine;

namespace {

/// Takes a window pixel off the line, and yields the picture's.
Vec2 ReadPoint(Arguments& arguments) {
    // C++ leaves the order in which arguments are evaluated open, so x is taken in a statement of
    // its own, before y.
    const double x = arguments.Number();
    return System<Screen>().FromWindow(Vec2(x, arguments.Number()));
}

void Tap(Driver& driver, Arguments& arguments) {
    // A number next means a point, as in "tap 100 200"; otherwise the whole rest names the
    // control, spaces included. A control whose name starts with a number as its first word is
    // thus out of reach by name.
    const Vec2 point = arguments.NextIsNumber() ? ReadPoint(arguments) : Controls::Reach(arguments.Rest());
    // A tap is a stroke that ends where it began and lasts 0 frames.
    Hands(driver).Stroke(point, point, 0);
}

void Drag(Driver& driver, Arguments& arguments) {
    const Vec2 from = ReadPoint(arguments);
    const Vec2 to = ReadPoint(arguments);
    // The time is given in seconds and rounded to whole frames: at 60 frames per second, 0.5 would
    // make 30.
    Hands(driver).Stroke(from, to, static_cast<int>(std::lround(arguments.Number() * HeadlessHost::kFramesPerSecond)));
}

/// An answer is one line, so a line break is spelt as a backslash and an n.
std::string TextOnOneLine(std::string_view control) {
    std::string text = Controls::Text(control);
    // What is put in holds no line break itself, so searching on from the same place comes to an
    // end and still finds a second break right behind the first.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "\\n");
    return text;
}

void Text(Driver& driver, Arguments& arguments) {
    driver.Answer(TextOnOneLine(arguments.Rest()));
}

void ExpectText(Driver& /*driver*/, Arguments& arguments) {
    const std::string control = arguments.Word();
    // With nothing after the control's name, the text is expected to be empty. The name must be a
    // single word, since all that follows it is the expected text.
    const std::string expected = arguments.Empty() ? "" : arguments.Rest();
    const std::string text = TextOnOneLine(control);
    if (text != expected) throw Failure(fmt::format("{} reads \"{}\", not \"{}\"", control, text, expected));
}

bool Shows(std::string_view control) {
    // Several nodes may answer to one name, and one visible among them is enough. If there are
    // none, the answer is false, so waiting for a control that does not exist yet simply goes on.
    return std::ranges::any_of(Controls::Find(control), [](const Node* node) { return Controls::IsVisible(*node); });
}

void UntilVisible(Driver& driver, Arguments& arguments) {
    const std::string control = arguments.Word();
    driver.Until([&] { return Shows(control); }, arguments, control + " to show");
}

void UntilEnabled(Driver& driver, Arguments& arguments) {
    const std::string control = arguments.Word();
    driver.Until([&] { return Controls::IsEnabled(control); }, arguments, control + " to be enabled");
}

void UntilText(Driver& driver, Arguments& arguments) {
    const std::string control = arguments.Word();
    // Rest throws when nothing is left, so unlike "expect text" this cannot ask for an empty text.
    const std::string expected = arguments.Rest();
    // The control is looked up first, so its text is read only once it exists.
    driver.Until([&] { return !Controls::Find(control).empty() && TextOnOneLine(control) == expected; }, arguments,
                 fmt::format("{} to read \"{}\"", control, expected));
}

void ExpectVisible(Driver& /*driver*/, Arguments& arguments) {
    const std::string control = arguments.Word();
    if (!Shows(control)) throw Failure(control + " does not show");
}

/// The control must exist, so that a misspelt name cannot pass.
void ExpectHidden(Driver& /*driver*/, Arguments& arguments) {
    const std::string control = arguments.Word();
    if (Controls::Find(control).empty()) throw Failure("there is no " + control);
    if (Shows(control)) throw Failure(control + " shows");
}

void Lint(Driver& /*driver*/, Arguments& /*arguments*/) {
    const auto faults = Controls::Lint();
    // All faults go into one Failure, each on a line of its own, so a single run shows the full
    // list.
    if (!faults.empty()) throw Failure(fmt::format("{}", fmt::join(faults, "\n  ")));
}

}  // namespace

// A name may have two words; in "until visible btn_Touch" only btn_Touch is left as an argument.
void AddControlCommands(Driver& driver) {
    driver.Add("tap", Tap);
    driver.Add("drag", Drag);
    driver.Add("text", Text);
    driver.Add("expect text", ExpectText);
    driver.Add("until visible", UntilVisible);
    driver.Add("until enabled", UntilEnabled);
    driver.Add("until text", UntilText);
    driver.Add("expect visible", ExpectVisible);
    driver.Add("expect hidden", ExpectHidden);
    driver.Add("lint", Lint);
}

}  // namespace Drive
