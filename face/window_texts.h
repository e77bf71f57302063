#pragma once

namespace tablaris {

// The Dutch texts of the control's face and of its modal windows, as every face shows them.
// A caption that starts with a blank keeps it: the title bar shows it so.
namespace window_texts {

// The command buttons of every window.
inline constexpr char kOk[] = "&OK";
inline constexpr char kAnnuleren[] = "&Annuleren";

// The line under the control's grid.
inline constexpr char kFooterNotice[] = "Tablaris \u2013 de simplexmethode stap voor stap";

// frmNieuw_Simplex and frmNieuw_Big_M.
inline constexpr char kNieuwCaption[] = " Simplex-tableau initialiseren";
inline constexpr char kNieuwSimplexTitle[] = "De Standaard Simplex-methode";
inline constexpr char kNieuwBigMTitle[] = "De \"Big-M\"-methode";
inline constexpr char kBeslisVar[] = "Aantal beslissingsvariabelen :";
// "Aantal", a sign and "restricties :", read as one caption.
inline constexpr char kAantal[] = "Aantal";
inline constexpr char kRestricties[] = "restricties :";
inline constexpr char kLessEqualSign[] = "\u2264";
inline constexpr char kGreaterEqualSign[] = "\u2265";
inline constexpr char kGelijkVglen[] = "Aantal = restricties :";
inline constexpr char kSlackVar[] = "Aantal spelingsvariabelen :";
inline constexpr char kSurplusVar[] = "Aantal surplusvariabelen :";
inline constexpr char kKunstmatigeVar[] = "Aantal kunstmatige variabelen :";
inline constexpr char kBigM[] = "Big M = ";

// frmKolommen_normeren and frmKolommen_vegen.
inline constexpr char kNormerenCaption[] = " Kolom normeren";
inline constexpr char kVegenCaption[] = " Kolom vegen met een rij";
inline constexpr char kKolom[] = "Kolom :";
inline constexpr char kNormeren[] = "normeren";
inline constexpr char kVegenMetRij[] = "vegen met rij :";

// frmPivot_element.
inline constexpr char kPivotCaption[] = " Pivot-element";
inline constexpr char kPivotRij[] = "Pivot-rij..........:";
inline constexpr char kPivotKolom[] = "Pivot-kolom...:";

// frmBasis_Oplossing.
inline constexpr char kBasisCaption[] = " Basis oplossing";
inline constexpr char kDoelfunctie[] = "Doelfunctie F =";
inline constexpr char kGelijk[] = "=";

// frmMelding and frmFoutmelding.
inline constexpr char kMeldingTitle[] = " Tablaris";

// frmAboutVaro, below the version's caption.
inline constexpr char kAboutCaption[] = "Over Tablaris";
inline constexpr char kVersionNotice[] = "Deze versie is een nieuwe uitgave, gebouwd met Qt 6.";
inline constexpr char kDescription[] =
    "Tablaris is een programma waarmee je LP-probemen volgens de Simplex-methode kunt oplossen. "
    "Het programma is geschikt voor de bovenbouw (Tweede Fase) HAVO 5 en VWO 5/6 met Wiskunde A "
    "en Economie.";
inline constexpr char kDisclaimer[] =
    "Dit programma wordt geleverd zoals het is, zonder enige garantie. De makers zijn niet "
    "aansprakelijk voor schade die door het gebruik ervan ontstaat.";

}  // namespace window_texts

}  // namespace tablaris
