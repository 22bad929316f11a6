// The tables that lay out a chapter: its floors, the roll for each stage, the waves and their placements.
#pragma once

#include "Script/tables/rows/Row.h"

namespace VOzizevode {

/// One chapter at one difficulty. Its floors fall into a low ("Row"), a middle and a high band.
struct ChapterTable {
    static constexpr TableInfo kTable{"ChapterTable", 501, Ids::Fixed};
    enum ItemCount { eMonsterId = 3, eStartWorldIdx = 5, eResultName = 3, eOpenChapterIdx = 3 };

    int m_nindex = 0;
    std::string m_szResName{};                           ///< Sprite.
    int m_nMapName = 0;                                  ///< Text id.
    int m_nStageCount = 0;                               ///< Floors; the last is the boss floor.
    std::array<int, eMonsterId> m_nMonsterId{};          ///< UnitBaseTable ids. Shown when the chapter opens.
    std::array<int, eStartWorldIdx> m_nStartWorldIdx{};  ///< WorldGroupTable ids. For the floors before the low band.
    int m_nRowWorldIdx = 0;                              ///< WorldGroupTable id.
    int m_nRowWorldStart = 0;
    int m_nRowWorldEnd = 0;
    int m_nRowWorldStatus = 0;  ///< WorldStautsTable id.
    int m_nMidWorldIdx = 0;     ///< WorldGroupTable id.
    int m_nMidWorldStart = 0;
    int m_nMidWorldEnd = 0;
    int m_nMidWorldStatus = 0;  ///< WorldStautsTable id.
    int m_nHighWorldIdx = 0;    ///< WorldGroupTable id.
    int m_nHighWorldStart = 0;
    int m_nHighWorldEnd = 0;        ///< Unused.
    int m_nHighWorldStatus = 0;     ///< WorldStautsTable id.
    int m_nBossWorldIdx = 0;        ///< WorldGroupTable id.
    int m_nResultWealthIdx1 = 0;    ///< Unused.
    int m_nResultWealthCount1 = 0;  ///< Unused.
    int m_nResultWealthIdx2 = 0;    ///< Unused.
    int m_nResultWealthCount2 = 0;  ///< Unused.
    int m_nResultWealthIdx3 = 0;    ///< Unused.
    int m_nResultWealthCount3 = 0;  ///< Unused.
    int m_nCharacterExpIdx = 0;     ///< CharacterLevelTable id.
    int m_nUseEnergy = 0;           ///< Stamina spent to enter.
    int m_nLEventStageCount = 0;    ///< Every multiple of it is an event floor on the left branch; 0: none.
    int m_nLWorldGroupIdx = 0;      ///< WorldGroupTable id.
    int m_nREventStageCount = 0;    ///< The same on the right branch.
    int m_nRWorldGroupIdx = 0;      ///< WorldGroupTable id.
    STAGE_DIFFICULTY m_nModType{};
    Texts<eResultName> m_szResultName{"0", "0", "0"};      ///< Sprites of the rewards; "0": none.
    std::array<int, eOpenChapterIdx> m_nOpenChapterIdx{};  ///< ChapterTable ids. What a clear opens, by difficulty.
    std::string m_szWorldFileName{};                       ///< The file of its WorldTable rows.
    int m_nBGMSound = 0;                                   ///< SoundTable id.

    std::vector<Column> Columns();
};

/// The roll that decides what a floor offers: for each eStageEventType a wave group, a weight out of 10,000 and an
/// icon.
struct WorldGroupTable {
    static constexpr TableInfo kTable{"WorldGroupTable", 502, Ids::Free};

    int m_nindex = 0;
    int m_nWaveIdxCommon = 0;
    int m_nWaveIdxElite = 0;
    int m_nWaveIdxBoss = 0;
    int m_nCampFireIdx = 0;
    int m_nOfficerIdx = 0;
    int m_nFallenAngleIdx = 0;
    int m_nBlackMarketIdx = 0;
    int m_nWaveCommonRate = 0;
    int m_nWaveEliteRate = 0;
    int m_nWaveBossRate = 0;
    int m_nCampFireRate = 0;
    int m_nOfficerRate = 0;
    int m_nFallenAngleRate = 0;
    int m_nBlackMarketRate = 0;
    std::string m_szWaveCommonIcon{};
    std::string m_szWaveEliteIcon{};
    std::string m_szWaveBossIcon{};
    std::string m_szWaveCampFireIcon{};
    std::string m_szWaveOfficerIcon{};
    std::string m_szWaveFallenAngleIcon{};
    std::string m_szWaveBlackMarketIcon{};

    std::vector<Column> Columns();
};

/// The candidates for one stage.
struct WaveGroupTable {
    static constexpr TableInfo kTable{"WaveGroupTable", 503, Ids::Free};
    enum ItemCount { eWaveIdx = 20 };

    int m_nindex = 0;
    std::array<int, eWaveIdx> m_nWaveIdx{};  ///< WaveTable ids.

    std::vector<Column> Columns();
};

/// The set-up of one stage. Shares are in parts of 10,000.
struct WaveTable {
    static constexpr TableInfo kTable{"WaveTable", 504, Ids::Free};
    enum ItemCount { eWorldIdx = 20, eWaveSec = 20, ePointWorldIdx = 3, eWaveCheck = 20 };

    int m_nindex = 0;
    std::string m_szResName{};  ///< Template under "Prefabs/World/".
    int m_nMapName = 0;         ///< Unused.
    float m_fCameraL = 0;       ///< Left bound of the camera's area.
    float m_fCameraR = 0;
    eStageGameMode m_nModeType{};
    eStageRespawnType m_nWaveType{};
    float m_fStartPosX = 0;  ///< Where the avatar starts.
    float m_fStartPosY = 0;
    std::array<int, eWorldIdx> m_nWorldIdx{};  ///< WorldTable ids. The waves, in order.
    std::array<int, eWaveSec> m_nWaveSec{};    ///< When each wave spawns.
    int m_nMWorldIdx = 0;                      ///< WorldTable id. Places the player's nexus.
    int m_nEWorldIdx = 0;                      ///< WorldTable id. Places the enemy's nexus.
    int m_nEXP = 0;                            ///< Run experience for a win.
    int m_nEventIdx = 0;                       ///< The event's row, in the table of the stage's kind.
    int m_nSpecialWorldIdx = 0;                ///< WorldTable id.
    int m_nSpecialCondition = 0;               ///< The special wave comes when an enemy nexus falls below this share.
    int m_nRecoveryHpPer = 0;                  ///< Share of hit points regained after a win.
    int m_nModeClearSec = 0;                   ///< Time limit.
    std::array<int, ePointWorldIdx> m_nPointWorldIdx{};  ///< WorldTable ids. Place the mid towers.
    int m_nUnitLevel = 1;                                ///< Of every enemy, nexus and servant.
    int m_nGoldValue = 0;                                ///< Dropped by each enemy.
    int m_nDropItemIdx = 0;                              ///< DropTable id.
    int m_nDropItemCount = 0;                            ///< Draws for each enemy.
    std::array<int, eWaveCheck> m_nWaveCheck{};          ///< Above 0, the wave counts in the number shown.

    std::vector<Column> Columns();
};

/// Units and where they stand. Each chapter loads these rows from a file of its own.
struct WorldTable {
    static constexpr TableInfo kTable{"WorldTable", 505, Ids::Free};
    enum ItemCount { eMonsterID = 10, eMPosX = 10, eMPosY = 10 };

    int m_nindex = 0;
    std::array<int, eMonsterID> m_nMonsterID{};  ///< UnitBaseTable ids.
    std::array<float, eMPosX> m_fMPosX{};
    std::array<float, eMPosY> m_fMPosY{};

    std::vector<Column> Columns();
};

/// What enemies gain for each floor, within one band of floors.
struct WorldStautsTable {
    static constexpr TableInfo kTable{"WorldStautsTable", 506, Ids::Free};

    int m_nindex = 0;
    int m_nAtk = 0;
    int m_nDef = 0;
    int m_nHp = 0;

    std::vector<Column> Columns();
};

/// The levels of a run.
struct CharacterLevelTable {
    static constexpr TableInfo kTable{"CharacterLevelTable", 201, Ids::Free};
    enum ItemCount { eNeedExpLevel = 20 };

    int m_nindex = 0;
    std::array<int, eNeedExpLevel> m_nNeedExpLevel{};  ///< Rising totals of run experience.
    int m_nLevelUpVarurIdx = 0;                        ///< LevelUpVarurTable id.

    std::vector<Column> Columns();
};

}  // namespace VOzizevode
