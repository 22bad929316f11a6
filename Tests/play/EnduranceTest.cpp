// What the whole game must survive: damaged saves, a disk that takes nothing, and being played for hours.

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

#include "Script/player/CommonData.h"
#include "Script/tables/JDataTableMgr.h"
#include "Script/tables/rows/UnitTables.h"
#include "Services/Platform.h"
#include "Tests/support/LogCapture.h"
#include "Tools/drive/Driver.h"

namespace VOzizevode {
namespace {

struct Endurance : testing::Test {
    void Do(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) driver.Execute(line);
    }
    void Include(const std::string& steps) { driver.Execute("include " VARUR_PLAY_STEPS + steps); }
    static Services::SaveStore& Store() { return *Services::GetPlatform().store; }

    Testing::LogCapture log;
    std::ostringstream answers;
    Drive::Driver driver{{.seed = 1}, answers};
};

/// While it lives, no file can grow or be written to, as on a disk that is full.
class FullDisk {
public:
    explicit FullDisk(const std::string& /*folder*/) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        const rlimit none{0, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        static_cast<void>(std::signal(SIGXFSZ, m_handler));
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    static bool Holds() { return true; }

private:
    void (*m_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit m_limit{};
};

/// While it lives, the profile's folder is read-only, as on a disk mounted read-only. Permissions bind nobody as
/// root, so there the folder is bound onto itself read-only instead. Files opened before keep their access.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {
        if (geteuid() != 0) {
            for (const auto& entry : std::filesystem::directory_iterator(m_folder)) Restrict(entry.path(), 0444);
            Restrict(m_folder, 0555);
            m_holds = true;
            return;
        }
        const char* path = m_folder.c_str();
        m_mounted = mount(path, path, nullptr, MS_BIND, nullptr) == 0;
        m_holds = m_mounted && mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyFolder() {
        if (m_mounted) umount(m_folder.c_str());
        for (const auto& [path, mode] : m_modes) std::filesystem::permissions(path, mode);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    /// False where this process may neither mount nor is bound by permissions.
    bool Holds() const { return m_holds; }

private:
    void Restrict(const std::filesystem::path& path, int mode) {
        m_modes.emplace_back(path, std::filesystem::status(path).permissions());
        std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
    }

    std::filesystem::path m_folder;
    std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> m_modes;
    bool m_mounted = false;
    bool m_holds = false;
};

struct DamagedRecord : Endurance, testing::WithParamInterface<const char*> {};

TEST_P(DamagedRecord, StillLeadsToALobbyFromWhichARunStarts) {
    const std::string key = GetParam();
    Include("rich-profile");
    Do({R"(set store PACKAGE_DATA {"_lstPackage":[604000001]})",
        R"(set store DIRECTION_GIFT_DATA {"_lstGift":[{"Id":205000001,"value":true}]})",
        "set store GOLD_FREE_GACHA_TIME 1", "set store PLATINUM_FREE_GACHA_TIME 1"});
    Include("enter-lobby");
    const std::string whole = Store().GetString(key).value();
    const auto withNumbers = [&](const char* number) {
        return std::regex_replace(whole, std::regex(R"((^|[:\[,])-?[0-9.]+)"), std::string("$1 ") + number);
    };

    for (const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string("[]"), withNumbers("\"x\""),
                                       withNumbers("2147483647"), withNumbers("-2147483648"), withNumbers("1e300")}) {
        SCOPED_TRACE(damaged);
        Do({"restart"});
        Store().SetString(key, damaged);
        Include("enter-lobby");
        CommonData::Instance().StaminaAdd(10);
        Do({"tap btn_menu0", "wait 1", "tap btn_menu1", "wait 1", "tap btn_menu3", "wait 1", "tap btn_menu2",
            "wait 1"});
        // A deck whose ids were all unknown is empty, and the lobby says so instead of starting.
        if (key != "DECK_DATA" && key != "INVEN_DATA") Do({"tap btn_Start", "until scene GAME"});
    }
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedRecord,
                         testing::Values("OPTION_DATA", "USER_DATA", "GOODS_DATA", "SELECT_COUNT_DATA", "PACKAGE_DATA",
                                         "ABILITY_DATA", "ACCOUNT_GIFT_DATA", "DIRECTION_GIFT_DATA", "CHAPTER_DATA",
                                         "INVEN_DATA", "DECK_DATA", "STAMINA_DATA", "GOLD_FREE_GACHA_TIME",
                                         "PLATINUM_FREE_GACHA_TIME"),
                         [](const auto& tested) { return tested.param; });

TEST(DamagedSave, ThePlayerIsToldOnceAndBeginsAnew) {
    const TemporaryFolder folder;
    std::ofstream(std::filesystem::path(folder.Path()) / "save.db") << std::string(4096, 'x');
    const Testing::LogCapture log;
    std::ostringstream answers;
    Drive::Driver driver({.dataFolder = folder.Path(), .seed = 1}, answers);

    for (const char* line :
         {"until popup UIPopup_OneButton", "wait 0.5", "lint", "expect text UIPopup_OneButton/txt_Title Save damaged",
          "tap btn_One", "include " VARUR_PLAY_STEPS "enter-lobby", "restart",
          "include " VARUR_PLAY_STEPS "enter-lobby"}) {
        driver.Execute(line);
    }
}

/// A disk that takes nothing: the game starts on it, plays a chapter, and keeps the goods won only in memory.
template <typename Spoiled>
struct SpoiledDisk : Endurance {
    void PlaysOnAndLeavesTheOldSaveWhole() {
        Include("rich-profile");
        Include("enter-lobby");
        const auto before = Store().GetString("GOODS_DATA");
        {
            const Spoiled disk(driver.DataFolder());
            if (!disk.Holds()) GTEST_SKIP() << "this process cannot spoil its disk";
            Do({"restart"});
            Include("enter-lobby");
            EXPECT_EQ(Store().GetString("GOODS_DATA"), before);
            Do({"autoplay"});
            EXPECT_NE(Store().GetString("GOODS_DATA"), before);
            EXPECT_GT(log.Count("Failed to synchronise"), 0);
            Do({"restart"});
        }
        EXPECT_EQ(Store().GetString("GOODS_DATA"), before);
        Include("enter-lobby");
    }
};

using FullDiskTest = SpoiledDisk<FullDisk>;
TEST_F(FullDiskTest, TheGamePlaysOnAndTheOldSaveStaysWhole) {
    PlaysOnAndLeavesTheOldSaveWhole();
}

using ReadOnlyDiskTest = SpoiledDisk<ReadOnlyFolder>;
TEST_F(ReadOnlyDiskTest, TheGamePlaysOnAndTheOldSaveStaysWhole) {
    PlaysOnAndLeavesTheOldSaveWhole();
}

TEST_F(Endurance, ChapterAfterChapterLeavesNothingBehind) {
    // The sanitizers find leaks by themselves, and their allocator keeps no count.
    const bool countsMemory = mallinfo2().uordblks > 0;
    // Everything is open and owned, so that the lobby has no more to show after the last run than after the second.
    Include("rich-profile");
    Include("enter-lobby");
    Reward everything;
    for (const UnitBaseTable& unit : AllRows<UnitBaseTable>()) {
        if (unit.m_nCharacterType == CHARACTER_TYPE::VARUR) everything.AddVarur(unit.m_nindex);
    }
    CommonData::Instance().Grant(everything);

    const auto play = [this](int chapters) {
        for (int chapter = 0; chapter < chapters; ++chapter) Do({"clock 9000", "focus", "autoplay", "wait 12"});
        log.Forget();
        return std::pair(ObjectTable::LiveCount(), mallinfo2().uordblks);
    };
    const auto [objectsEarly, bytesEarly] = play(2);
    const auto [objectsLate, bytesLate] = play(countsMemory ? 18 : 1);
    RecordProperty("objects", fmt::format("{} -> {}", objectsEarly, objectsLate));
    RecordProperty("bytes", fmt::format("{} -> {}", bytesEarly, bytesLate));
    EXPECT_EQ(objectsLate, objectsEarly);
    // Sounds are kept once they have been heard, and tables of slots stay as large as the fullest battle made them.
    constexpr std::size_t kKept = 2'000'000;
    EXPECT_LE(bytesLate, bytesEarly + kKept);
}

}  // namespace
}  // namespace VOzizevode
