// The names, colours and pictures of the four grades of Varur and their pieces.
#pragma once

#include <array>
#include <string_view>

#include "Engine/core/Math.h"
#include "Script/tables/TableIds.h"

namespace VOzizevode {

struct GradeLook {
    /// As it stands in the names of the exchange tab's controls.
    std::string_view controlName;
    int nameText;
    int pieceText;
    std::string_view pieceIcon;
    std::string_view pieceBack;
    Engine::Color color;
};

inline constexpr std::array<GradeLook, kVarurGradeCount> kGradeLooks{{
    {"Normal", 900000409, 900000416, "Normalpiece_Icon", "Normal_Color_Botton", {0.66F, 0.70F, 0.82F, 1}},
    {"Rare", 900000410, 900000417, "Rarepiece_Icon", "Rare_Color_Botton", {0.24F, 0.68F, 1, 1}},
    {"Epic", 900000411, 900000418, "Epicpiece_Icon", "Epic_Color_Botton", {0.72F, 0.40F, 1, 1}},
    {"Legendry", 900000412, 900000419, "Legendpiece_Icon", "Legend_Color_Botton", {1, 0.62F, 0.18F, 1}},
}};

inline constexpr std::array kVarurGrades{VARUR_GRADE::NORMAL, VARUR_GRADE::RARE, VARUR_GRADE::EPIC,
                                         VARUR_GRADE::LEGENDARY};

inline const GradeLook& LookOf(VARUR_GRADE grade) {
    return kGradeLooks.at(ToInt(grade));
}

/// Marks what is locked, unselected or unavailable.
inline constexpr Engine::Color kGreyedOut{0.5F, 0.5F, 0.5F, 1};

}  // namespace VOzizevode
