/*
 * Runs the local platform services on a temporary folder and checks what they leave on disk. A
 * test starts the services, uses them, lets the host run frames, and then reads the files or
 * starts again on the same folder. Save data is checked through a separate SQLite connection, so
 * what counts is what has been committed and not what the store holds in memory. Broken files,
 * failed commits and a second store on the same folder are covered as well.
 */
#include <sqlite3.h>

#include "Engine/host/Platform.h"
#include "Services/Platform.h"
#include "Services/local/LocalAnalytics.h"
#include "Services/local/LocalDevice.h"
#include "Services/local/SqliteSaveStore.h"
#include "Tests/support/EngineTest.h"

namespace Services {
namespace {

class LocalServices : public testing::Test {
protected:
    /// Starts the game's services anew on the same folder.
    Platform& Start() {
        // Ending the previous run makes it write what it still holds, which the tests that restart
        // rely on. References taken from an earlier Start() should not be used afterwards.
        host.reset();
        host.emplace(Engine::Runtime::Config{{Engine::FindAssetFolder()}});
        StartLocalServices({.dataFolder = temporary.Path()});
        GetPlatform().store->didSynchronise.Add([this](bool saved) { reports.push_back(saved); });
        return GetPlatform();
    }

    /// Runs SQL on the save as another program would, and gives the first value of its answer.
    std::string Query(const char* sql) {
        sqlite3* database = nullptr;
        sqlite3_open((folder.Path() / "save.db").c_str(), &database);
        std::string answer;
        // SQLite calls this for each row, so with several rows the last would win. NULL becomes an
        // empty string, which is what group_concat gives for an empty table; returning 0 lets the
        // query go on.
        const auto keep = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "";
            return 0;
        };
        sqlite3_exec(database, sql, keep, &answer, nullptr);
        sqlite3_close(database);
        return answer;
    }

    std::string OnDisk() {
        return Query("SELECT group_concat(key || '=' || value, ' ') FROM (SELECT * FROM store ORDER BY key)");
    }

    Testing::LogCapture log;
    Engine::TemporaryFolder temporary;
    DataFolder folder{temporary.Path()};
    std::vector<bool> reports;
    // Declared last and so destroyed first: the services shut down while the folder and the
    // reports they may still use exist.
    std::optional<Engine::HeadlessHost> host;
};

TEST_F(LocalServices, TheWritesOfAFrameReachTheDiskAtItsEnd) {
    SaveStore& store = *Start().store;
    // The quote and the dashes would break a statement put together from text, so the value must
    // come back unchanged.
    store.SetString("a", "it's; --");
    store.SetString("gone", "1");
    store.Synchronise();
    // Synchronise() only asks for the write; nothing is on disk until the frame ends.
    EXPECT_EQ(OnDisk(), "");
    host->RunFrames();
    EXPECT_EQ(OnDisk(), "a=it's; -- gone=1");
    EXPECT_EQ(reports, std::vector{true});

    // No frame runs and nobody calls Synchronise() after these changes, so it is the shutdown
    // inside Start() that has to save them.
    store.RemoveKey("gone");
    store.SetString("last", "2");
    EXPECT_EQ(Start().store->GetString("last"), "2");
    EXPECT_EQ(OnDisk(), "a=it's; -- last=2");
}

TEST_F(LocalServices, ACommitThatFailsHalfWayChangesNothingAndIsTriedAgain) {
    SaveStore& store = *Start().store;
    store.SetString("gold", "100");
    host->RunFrames();
    // RAISE(FAIL) stops the insert but, unlike ABORT or ROLLBACK, leaves earlier changes in place.
    // The store itself must therefore roll back the new value of gold when sword is refused.
    Query("CREATE TRIGGER full BEFORE INSERT ON store WHEN NEW.key = 'sword' BEGIN SELECT RAISE(FAIL, 'full'); END");

    store.SetString("gold", "0");
    store.SetString("sword", "1");
    // One second is enough for the failure but not for another attempt, hence a single report.
    // Memory keeps the new values meanwhile.
    host->RunSeconds(1);
    EXPECT_EQ(OnDisk(), "gold=100");
    EXPECT_EQ(store.GetString("sword"), "1");
    EXPECT_EQ(reports, std::vector{false});

    Query("DROP TRIGGER full");
    // The store tries again by itself, without a new write or request.
    host->RunSeconds(2);
    EXPECT_EQ(OnDisk(), "gold=0 sword=1");
    EXPECT_EQ(reports, (std::vector{false, true}));
}

TEST_F(LocalServices, ASecondGameOnTheFolderIsRefused) {
    // The first store is still running here. Building the second is allowed; it is Initialise()
    // that throws.
    SqliteSaveStore second(folder, Start().outages);
    EXPECT_THROW(second.Initialise(), Engine::StartupError);
}

TEST_F(LocalServices, ASaveThatIsNoDatabaseIsRenamedAndNeverOverwritten) {
    for (const char* name : {"save.db.damaged", "save.db.damaged2"}) {
        // The running store has to let go of the file before it is replaced. Each damaged save
        // ends with the name it should be moved to, so the second round shows that the first copy
        // was kept and another name chosen.
        host.reset();
        folder.Write("save.db", std::string(300, '#') + name);
        SaveStore& store = *Start().store;
        EXPECT_TRUE(store.WasSetAside());
        store.SetString("a", "1");
        host->RunFrames();
        EXPECT_EQ(OnDisk(), "a=1");
        EXPECT_TRUE(folder.Read(name)->ends_with(name));
    }
    EXPECT_FALSE(Start().store->WasSetAside());
}

TEST_F(LocalServices, RemoteSettingsComeFromTheirFileOnceActivated) {
    RemoteSettings& remote = *Start().remoteSettings;
    remote.SetDefaults({{"open", "true"}, {"version", "1"}, {"other", "1"}});
    const auto fetch = [&](std::string_view json) {
        folder.Write("remote.json", json);
        // Stays empty if no answer comes within the frame, which neither true nor false would
        // match.
        std::optional<bool> outcome;
        remote.Fetch([&](bool succeeded) { outcome = succeeded; });
        host->RunFrames();
        return outcome;
    };
    EXPECT_EQ(fetch(R"({"open": false, "version": 1.5, "other": "soon"})"), true);
    EXPECT_EQ(remote.GetString("open"), "true");
    // A fetch that fails does not throw away the earlier good one: Activate() below still brings
    // in its values.
    EXPECT_EQ(fetch(R"({"open": tru)"), false);
    remote.Activate();
    EXPECT_EQ(remote.GetString("open"), "false");
    EXPECT_EQ(remote.GetDouble("version"), 1.5);
    // "soon" is no number, so the default of 1 is given.
    EXPECT_EQ(remote.GetDouble("other"), 1);
}

TEST_F(LocalServices, PreferencesSurviveARestartAndABrokenFile) {
    folder.Write("preferences.json", "[1,");
    Start().preferences->SetInt("asked", 1);
    EXPECT_EQ(Start().preferences->GetInt("asked"), 1);
}

TEST_F(LocalServices, TheAnalyticsFileKeepsOnlyTheLatestEvents) {
    Analytics& analytics = *Start().analytics;
    // The events come to over 100,000 characters, and the file is read without running a frame.
    for (int event = 0; event < 100; ++event) analytics.LogEvent(std::string(1000, 'x') + std::to_string(event));
    const std::string lines = *folder.Read("analytics.log");
    EXPECT_LE(lines.size(), LocalAnalytics::kMaxFileSize);
    // The newest event must be last, and a start other than x shows that the file does not open in
    // the middle of an event's long name.
    EXPECT_TRUE(lines.starts_with("2") && lines.ends_with("x99\n"));
}

TEST_F(LocalServices, TheDeviceReadsItsLocaleAndOpensOnlyWebAddresses) {
    EXPECT_EQ(LocalDevice("pt_BR.UTF-8", false).LanguageCode(), "pt");
    EXPECT_EQ(LocalDevice("C.UTF-8", false).LanguageCode(), "");

    LocalDevice device("en", false);
    // Special characters within a web address are no reason to refuse it, but a space is.
    for (const char* url : {"https://a.example/?q=$(x)", "http://a", "market://details?id=a"})
        EXPECT_TRUE(device.OpenUrl(url)) << url;
    for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", "/bin/sh", "https://a b", ""})
        EXPECT_FALSE(device.OpenUrl(url)) << url;
}

}  // namespace
}  // namespace Services
