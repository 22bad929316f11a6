// The SoundTable rows that the code names. Every other sound is named by a row of another table.
#pragma once

namespace VOzizevode {

namespace Bgm {
inline constexpr int Title = 400000000;
inline constexpr int Lobby = 400000001;
}  // namespace Bgm

namespace Sfx {

// Menus and the lobby; played with PlaySFXUI.
inline constexpr int Click = 400001000;
inline constexpr int PageTurn = 400001001;
inline constexpr int CardGauge = 400001004;  ///< Cards drain from a gauge in an upgrade or an exchange.
inline constexpr int StatLine = 400001005;
inline constexpr int RouletteHop = 400001006;
inline constexpr int ReelStop = 400001007;  ///< A reel or the ability roulette comes to rest.
inline constexpr int Purchase = 400001008;
inline constexpr int ChestOpen = 400001009;
inline constexpr int CardFly = 400001010;
inline constexpr int Reveal = 400001011;  ///< A card or an ability is shown as won.
inline constexpr int NewChapter = 400002011;
inline constexpr int DeckPlace = 400010161;

// The screens of a run; played with PlaySFXUI.
inline constexpr int ExpGauge = 400002000;  ///< Loops until its key is unloaded.
inline constexpr int RunLevelUp = 400002001;
inline constexpr int ReelSpin = 400002003;
inline constexpr int SignpostIn = 400002004;
inline constexpr int PathChosen = 400002005;
inline constexpr int SignpostOut = 400002006;
inline constexpr int Countdown = 400002007;
inline constexpr int AccountLevelUp = 400002008;
inline constexpr int BestScore = 400002009;
inline constexpr int RewardItem = 400002010;
inline constexpr int StageStart = 400010162;
inline constexpr int StageClear = 400010166;

// Drops; played with PlaySFXUI.
inline constexpr int Coin = 400010153;
inline constexpr int GoodsDrop = 400010164;
inline constexpr int DropFly = 400010165;
inline constexpr int DropCollect = 400010167;

// On the field; played with PlaySFX.
inline constexpr int CoinBounce = 400010158;
inline constexpr int TransformDone = 400010169;
inline constexpr int TransformPuff = 400010170;

}  // namespace Sfx

}  // namespace VOzizevode
