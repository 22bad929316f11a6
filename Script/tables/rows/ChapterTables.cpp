/*
 * Describes the rows that lay out a run and, through their links, the path from a chapter to its
 * units. A ChapterTable row names WorldGroupTable rows, these name WaveGroupTable rows, whose
 * slots name WaveTable rows; a wave then names WorldTable rows, which place units of
 * UnitBaseTable. Each list of columns points into the row it was built from and is valid only
 * while that row stays in place. No column here calls Short(), so the texts keep the limit of 1024
 * 16-bit units.
 */
#include "Script/tables/rows/ChapterTables.h"

#include "Script/tables/rows/Column.h"

namespace VOzizevode {

// A link covers every slot of its column: StartWorldIdx holds five WorldGroupTable ids, and
// OpenChapterIdx three ids of this same table. The numbered ResultWealth columns carry no link, so
// Links() is empty for them. ResultName is an array of optional texts, and a slot without a value
// reads as "" through Text().
std::vector<Column> ChapterTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("ResName", m_szResName),
        Column("MapName", m_nMapName).LinksTo("LocalStringTable"),
        Column("StageCount", m_nStageCount),
        Column("MonsterId", m_nMonsterId).LinksTo("UnitBaseTable"),
        Column("StartWorldIdx", m_nStartWorldIdx).LinksTo("WorldGroupTable"),
        Column("RowWorldIdx", m_nRowWorldIdx).LinksTo("WorldGroupTable"),
        Column("RowWorldStart", m_nRowWorldStart),
        Column("RowWorldEnd", m_nRowWorldEnd),
        Column("RowWorldStatus", m_nRowWorldStatus).LinksTo("WorldStautsTable"),
        Column("MidWorldIdx", m_nMidWorldIdx).LinksTo("WorldGroupTable"),
        Column("MidWorldStart", m_nMidWorldStart),
        Column("MidWorldEnd", m_nMidWorldEnd),
        Column("MidWorldStatus", m_nMidWorldStatus).LinksTo("WorldStautsTable"),
        Column("HighWorldIdx", m_nHighWorldIdx).LinksTo("WorldGroupTable"),
        Column("HighWorldStart", m_nHighWorldStart),
        Column("HighWorldEnd", m_nHighWorldEnd),
        Column("HighWorldStatus", m_nHighWorldStatus).LinksTo("WorldStautsTable"),
        Column("BossWorldIdx", m_nBossWorldIdx).LinksTo("WorldGroupTable"),
        Column("ResultWealthIdx1", m_nResultWealthIdx1),
        Column("ResultWealthCount1", m_nResultWealthCount1),
        Column("ResultWealthIdx2", m_nResultWealthIdx2),
        Column("ResultWealthCount2", m_nResultWealthCount2),
        Column("ResultWealthIdx3", m_nResultWealthIdx3),
        Column("ResultWealthCount3", m_nResultWealthCount3),
        Column("CharacterExpIdx", m_nCharacterExpIdx).LinksTo("CharacterLevelTable"),
        Column("UseEnergy", m_nUseEnergy),
        Column("LEventStageCount", m_nLEventStageCount),
        Column("LWorldGroupIdx", m_nLWorldGroupIdx).LinksTo("WorldGroupTable"),
        Column("REventStageCount", m_nREventStageCount),
        Column("RWorldGroupIdx", m_nRWorldGroupIdx).LinksTo("WorldGroupTable"),
        Column("ModType", m_nModType),
        Column("ResultName", m_szResultName),
        Column("OpenChapterIdx", m_nOpenChapterIdx).LinksTo("ChapterTable"),
        Column("WorldFileName", m_szWorldFileName),
        Column("BGMSound", m_nBGMSound).LinksTo("SoundTable"),
    };
}

// CampFireIdx, OfficerIdx, FallenAngleIdx and BlackMarketIdx hold wave group ids just like the
// first three, not ids of the event tables. The event's own row is reached two steps later,
// through EventIdx of the WaveTable row.
std::vector<Column> WorldGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("WaveIdxCommon", m_nWaveIdxCommon).LinksTo("WaveGroupTable"),
        Column("WaveIdxElite", m_nWaveIdxElite).LinksTo("WaveGroupTable"),
        Column("WaveIdxBoss", m_nWaveIdxBoss).LinksTo("WaveGroupTable"),
        Column("CampFireIdx", m_nCampFireIdx).LinksTo("WaveGroupTable"),
        Column("OfficerIdx", m_nOfficerIdx).LinksTo("WaveGroupTable"),
        Column("FallenAngleIdx", m_nFallenAngleIdx).LinksTo("WaveGroupTable"),
        Column("BlackMarketIdx", m_nBlackMarketIdx).LinksTo("WaveGroupTable"),
        Column("WaveCommonRate", m_nWaveCommonRate),
        Column("WaveEliteRate", m_nWaveEliteRate),
        Column("WaveBossRate", m_nWaveBossRate),
        Column("CampFireRate", m_nCampFireRate),
        Column("OfficerRate", m_nOfficerRate),
        Column("FallenAngleRate", m_nFallenAngleRate),
        Column("BlackMarketRate", m_nBlackMarketRate),
        Column("WaveCommonIcon", m_szWaveCommonIcon),
        Column("WaveEliteIcon", m_szWaveEliteIcon),
        Column("WaveBossIcon", m_szWaveBossIcon),
        Column("WaveCampFireIcon", m_szWaveCampFireIcon),
        Column("WaveOfficerIcon", m_szWaveOfficerIcon),
        Column("WaveFallenAngleIcon", m_szWaveFallenAngleIcon),
        Column("WaveBlackMarketIcon", m_szWaveBlackMarketIcon),
    };
}

// One column with 20 slots: a group of fewer waves still has Size() 20, and slots that are never
// filled stay 0.
std::vector<Column> WaveGroupTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("WaveIdx", m_nWaveIdx).LinksTo("WaveTable"),
    };
}

// EventIdx links to four tables because the kind of stage decides which one its id belongs to.
// Four is also the capacity of m_links, so a fifth LinksTo() would throw std::out_of_range from
// at(). ModeType and WaveType are enumerations, so their columns carry value names too.
std::vector<Column> WaveTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("ResName", m_szResName),
        Column("MapName", m_nMapName),
        Column("CameraL", m_fCameraL),
        Column("CameraR", m_fCameraR),
        Column("ModeType", m_nModeType),
        Column("WaveType", m_nWaveType),
        Column("StartPosX", m_fStartPosX),
        Column("StartPosY", m_fStartPosY),
        Column("WorldIdx", m_nWorldIdx).LinksTo("WorldTable"),
        Column("WaveSec", m_nWaveSec),
        Column("MWorldIdx", m_nMWorldIdx).LinksTo("WorldTable"),
        Column("EWorldIdx", m_nEWorldIdx).LinksTo("WorldTable"),
        Column("EXP", m_nEXP),
        Column("EventIdx", m_nEventIdx)
            .LinksTo("CampFireTable")
            .LinksTo("DwarfTable")
            .LinksTo("FallenAngleTable")
            .LinksTo("BlackMarketTable"),
        Column("SpecialWorldIdx", m_nSpecialWorldIdx).LinksTo("WorldTable"),
        Column("SpecialCondition", m_nSpecialCondition),
        Column("RecoveryHpPer", m_nRecoveryHpPer),
        Column("ModeClearSec", m_nModeClearSec),
        Column("PointWorldIdx", m_nPointWorldIdx).LinksTo("WorldTable"),
        Column("UnitLevel", m_nUnitLevel),
        Column("GoldValue", m_nGoldValue),
        Column("DropItemIdx", m_nDropItemIdx).LinksTo("DropTable"),
        Column("DropItemCount", m_nDropItemCount),
        Column("WaveCheck", m_nWaveCheck),
    };
}

// Three parallel arrays of ten, joined only by position: slot 2 of MonsterID stands at slot 2 of
// MPosX and MPosY. Their sizes must therefore change together.
std::vector<Column> WorldTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("MonsterID", m_nMonsterID).LinksTo("UnitBaseTable"),
        Column("MPosX", m_fMPosX),
        Column("MPosY", m_fMPosY),
    };
}

// Links to nothing itself; its rows are reached from the RowWorldStatus, MidWorldStatus and
// HighWorldStatus columns of ChapterTable.
std::vector<Column> WorldStautsTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("Atk", m_nAtk),
        Column("Def", m_nDef),
        Column("Hp", m_nHp),
    };
}

// NeedExpLevel packs the totals of up to 20 levels into one row, while LevelUpVarurIdx is a single
// id for the whole row.
std::vector<Column> CharacterLevelTable::Columns() {
    return {
        Column("index", m_nindex),
        Column("NeedExpLevel", m_nNeedExpLevel),
        Column("LevelUpVarurIdx", m_nLevelUpVarurIdx).LinksTo("LevelUpVarurTable"),
    };
}

}  // namespace VOzizevode
