/*
 * Registers the commands that read and change what the game gets from its services: the key-value
 * store, the remote.json file in the data folder, and outages. The store and the outages are
 * reached through `GetPlatform()` at each call, so no command holds on to a service that a restart
 * may replace.
 */
#include <fmt/core.h>

#include <fstream>

#include "Services/Platform.h"
#include "Tools/drive/Commands.h"

namespace Drive {
namespace {

/// "" for a key without a value.
std::string Stored(const std::string& key) {
    return Services::GetPlatform().store->GetString(key).value_or("");
}

void PrintStore(Driver& driver, Arguments& arguments) {
    driver.Answer(Stored(arguments.Word()));
}

void ExpectStore(Driver& /*driver*/, Arguments& arguments) {
    const std::string key = arguments.Word();
    // The key must be taken off before `Rest`, which then gives the wanted text.
    const std::string wanted = arguments.Rest();
    const std::string value = Stored(key);
    // The text need only occur somewhere in the value: 12 is found in 3120.
    if (value.find(wanted) == std::string::npos)
        throw Failure(fmt::format("{} is '{}', without '{}'", key, value, wanted));
}

void SetStore(Driver& /*driver*/, Arguments& arguments) {
    const std::string key = arguments.Word();
    Services::GetPlatform().store->SetString(key, arguments.Rest());
}

void SetRemote(Driver& driver, Arguments& arguments) {
    const std::string file = driver.DataFolder() + "/remote.json";
    // Opening the file for output drops its old content, so the text given replaces the whole
    // file. The flush comes before the test so that a failed write shows in the stream's state, as
    // a failed opening does.
    if (!(std::ofstream(file) << arguments.Rest() << std::flush)) throw Failure("cannot write " + file);
}

Services::Outage ReadOutage(Arguments& arguments) {
    const std::string name = arguments.Word();
    const auto outage = Services::Outages::Named(name);
    // Thrown before `Begin` or `End` is called, so a mistyped name changes no outage.
    if (!outage) throw Failure("unknown service \"" + name + '"');
    return *outage;
}

void Fail(Driver& /*driver*/, Arguments& arguments) {
    Services::GetPlatform().outages.Begin(ReadOutage(arguments));
}

void Mend(Driver& /*driver*/, Arguments& arguments) {
    Services::GetPlatform().outages.End(ReadOutage(arguments));
}

}  // namespace

void AddServiceCommands(Driver& driver) {
    driver.Add("store", PrintStore);
    driver.Add("expect store", ExpectStore);
    driver.Add("set store", SetStore);
    driver.Add("set remote", SetRemote);
    driver.Add("fail", Fail);
    driver.Add("mend", Mend);
}

}  // namespace Drive
