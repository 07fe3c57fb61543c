#pragma once

// The codes of the game-wide bus, each with the values it is sent with. A value in brackets may be left out.
namespace sprout::GameEventCode {

inline constexpr int PropTip = 10000;           // text
inline constexpr int Prop2Tip = 10003;          // text; [kept through an interrupt]
inline constexpr int AddGold = 10004;           // amount, negative to spend; [show the banner]
inline constexpr int AddRP = 10005;             // amount; [show the banner]
inline constexpr int InterruptPropTip = 10006;  // nothing
inline constexpr int AddExp = 10007;            // amount

inline constexpr int Update_View = 100000;    // nothing: account values or unlocks have changed
inline constexpr int Update_Price = 100001;   // nothing: gold, points or the level have changed
inline constexpr int ResetGameView = 100002;  // nothing
inline constexpr int OpenScrollView = 100003;
inline constexpr int ShowTextHud = 100008;  // TextHudData
inline constexpr int PlantAnim_AttrDelta = 100009;
inline constexpr int SetHubAttr = 100010;             // EHubAttr
inline constexpr int OverlyHubAttr = 100011;          // EHubAttr; [on or off]
inline constexpr int Home_EnqueueAutoEvent = 100012;  // HomeAutoEventData
inline constexpr int AFK_SessionEnded = 100013;       // nothing
// nothing: the trusted clock's day has turned, and the documents' and the heat engine's daily resets are done
inline constexpr int DayChanged = 100014;

inline constexpr int OnScreenFlicker = 200005;  // how many times
// title; description; target node; action or none; offset; a SkillNode, a TipWindowDirectPlacementData or none
inline constexpr int SHOW_TipWindow = 200006;
// amount; screen point; [show the banner, true by default]; [effect only]; [adjust the held display only]
inline constexpr int AddGoldByAnim = 200007;
inline constexpr int AddRpByAnim = 200008;  // as AddGoldByAnim
inline constexpr int PlantByAnim = 200009;
inline constexpr int PlantAnim_Update = 200010;  // AnimState; then a number or two callbacks, by state

inline constexpr int Quest_StateChanged = 300001;
inline constexpr int Quest_ProgressChanged = 300002;
inline constexpr int ConfirmQuestSubmit = 300003;
inline constexpr int Quest_OnUpdate = 300004;  // nothing

inline constexpr int Decoration_Ceiling = 400000;  // colour
inline constexpr int Decoration_Window = 400001;

// These two share their numbers with the heat gauge's first two, and nothing sends them.
inline constexpr int SignIn_DayItemClick = 500001;
inline constexpr int SignIn_DayItemAdClick = 500002;

inline constexpr int Heat_ValueChanged = 500001;       // nothing
inline constexpr int Heat_OverheatTriggered = 500002;  // nothing
inline constexpr int Heat_LotteryReady = 500005;       // nothing
// The heat and stars of these two are in the engine's record already; the gauge shows them arriving. With the hold
// flag set, nothing flies: the gauge keeps the amount back from its display (a negative amount gives it back).
inline constexpr int Heat_AddStarByAnim = 500007;  // amount; screen point; [hold]
// amount; screen point; [overflow paid]; [overflow gold]; [overflow research points]; [hold]
inline constexpr int Heat_AddHeatByAnim = 500008;

}  // namespace sprout::GameEventCode
