#pragma once

namespace tablaris {

// The members of the control's interface by how a script calls them; ControlBridge has one
// invokable of each name.
inline constexpr const char* kScriptMethods[] = {
    "ShowAboutBox", "ShowfrmMelding", "ShowfrmFoutmelding", "ShowfrmPivotelement", "InitTableau"};

// A method with arguments by reference, and how many.
struct ByReferenceMember {
  const char* name;
  int count;
};
inline constexpr ByReferenceMember kScriptByReference[] = {
    {"SchrijfTableau", 1}, {"LeesTableau", 1}, {"strSoortGetal", 3}};

inline constexpr const char* kScriptSetters[] = {"prmNrBeslisVar",
                                                 "prmNrKleinerGelijkVglen",
                                                 "prmNrGroterGelijkVglen",
                                                 "prmNrGelijkVglen",
                                                 "prmBigM",
                                                 "prmShow",
                                                 "prmDLfunctie",
                                                 "prmKleinerGelijkVglen",
                                                 "prmGroterGelijkVglen",
                                                 "prmGelijkVglen",
                                                 "prmRL"};

}  // namespace tablaris
