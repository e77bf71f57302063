#pragma once

namespace tablaris {

// The Dutch texts of frmGrafiek, as every face shows them; the axis texts are the scale's
// (plot_scale.h).
namespace graph_texts {

inline constexpr char kCaption[] = "Tablaris";
inline constexpr char kHandvat[] = "Handvat";
inline constexpr char kHandvatTip[] = " Handvat";
inline constexpr char kCrossTip[] = "Beweeg mij!";
// "Let op!" on a line of its own, pushed there by the 23 blanks.
inline constexpr char kNote[] =
    "Let op!                       "
    "Alleen LP-problemen met twee beslissingsvariabelen zijn grafisch oplosbaar.";
inline constexpr char kF[] = "F = ";
inline constexpr char kX1[] = "x 1 =";
inline constexpr char kX2[] = "x 2 = ";
inline constexpr char kRegion[] = "Toegestane gebied";
inline constexpr char kObjective[] = "Doelfunctie F";
inline constexpr char kLevel[] = "Niveaulijn";
inline constexpr char kConstraints[] = "Restricties";
inline constexpr char kKopieren[] = "Kopiëren";
inline constexpr char kKopierenTip[] = "Afbeelding kopiëren naar klembord";
inline constexpr char kReset[] = "Reset";
inline constexpr char kSluiten[] = "Sluiten";

}  // namespace graph_texts

}  // namespace tablaris
