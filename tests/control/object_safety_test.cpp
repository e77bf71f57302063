/*
 * Checks the text form of interface ids and the option bits that ControlObjectSafety reports and
 * accepts for each interface. Ids pass from text through Id into the query and set calls, whose
 * results are compared with tables of cases. One object serves all cases of a test, so a call that
 * changed its state would show in later ones.
 */
#include "control/object_safety.h"

#include <gtest/gtest.h>

namespace tablaris {
namespace {

// Throws on malformed text, so a mistyped id fails the test instead of dereferencing an empty
// optional.
InterfaceId Id(const char* text) {
  const auto id = ParseInterfaceId(text);
  if (!id) throw std::invalid_argument(text);
  return *id;
}

constexpr char kOther[] = "{00000000-0000-0000-C000-000000000046}";  // IUnknown

TEST(ObjectSafety, InterfaceIdsReadAndWriteTheirRegistryForm) {
  for (const char* id : {kIID_IDispatch, kIID_IPersistStorage, kIID_IPersistStream,
                         kIID_IPersistPropertyBag, kOther}) {
    EXPECT_EQ(RegistryForm(Id(id)), id);
  }
  // Lower-case digits read as the same id and are written back in the constant's own form.
  EXPECT_EQ(RegistryForm(Id("{37d84f60-42cb-11ce-8135-00aa004bb851}")), kIID_IPersistPropertyBag);
  // In turn: empty, no braces, one digit short, a plus for a hyphen, and G, which is no
  // hexadecimal digit.
  for (const char* bad :
       {"", "37D84F60-42CB-11CE-8135-00AA004BB851", "{37D84F60-42CB-11CE-8135-00AA004BB85}",
        "{37D84F60+42CB-11CE-8135-00AA004BB851}", "{37D84F60-42CB-11CE-8135-00AA004BB8G1}"}) {
    EXPECT_EQ(ParseInterfaceId(bad), std::nullopt) << bad;
  }
}

TEST(ObjectSafety, QueriedOptionsFollowTheInterface) {
  const struct {
    const char* iid;
    HResult result;
    std::uint32_t enabled;
  } cases[] = {
      {kIID_IDispatch, kS_OK, 1},       {kIID_IPersistPropertyBag, kS_OK, 2},
      {kIID_IPersistStream, kS_OK, 2},  {kIID_IPersistStorage, kS_OK, 2},
      {kOther, kE_NOINTERFACE, 0xDEAD},
  };
  ControlObjectSafety safety;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iid);
    const InterfaceId riid = Id(c.iid);
    std::uint32_t supported = 0;
    // A marker value: finding it afterwards shows that the call did not write the enabled options,
    // as for an unsupported interface. The supported options are written even then.
    std::uint32_t enabled = 0xDEAD;
    EXPECT_EQ(safety.GetInterfaceSafetyOptions(&riid, &supported, &enabled), c.result);
    EXPECT_EQ(supported, 3u);
    EXPECT_EQ(enabled, c.enabled);
  }
  std::uint32_t supported = 0;
  std::uint32_t enabled = 0xDEAD;
  EXPECT_EQ(safety.GetInterfaceSafetyOptions(nullptr, &supported, &enabled), kS_OK);
  EXPECT_EQ(supported, 3u);
  EXPECT_EQ(enabled, 0xDEADu) << "no interface: the enabled options stay untouched";
}

// The rows succeed only when the options are the interface's single bit, 1 for IDispatch and 2 for
// the persistence interfaces, and the mask includes it. So 3/1 passes for IDispatch, while 3/3 and
// 1/0 fail.
TEST(ObjectSafety, OnlyTheOneOptionOfAnInterfaceCanBeSet) {
  const struct {
    const char* iid;
    std::uint32_t mask, options;
    HResult result;
  } cases[] = {
      {kIID_IDispatch, 1, 1, kS_OK},
      {kIID_IDispatch, 3, 1, kS_OK},
      {kIID_IDispatch, 3, 3, kE_FAIL},
      {kIID_IDispatch, 0, 0, kE_FAIL},
      {kIID_IDispatch, 1, 0, kE_FAIL},
      {kIID_IDispatch, 2, 2, kE_FAIL},
      {kIID_IPersistPropertyBag, 2, 2, kS_OK},
      {kIID_IPersistStream, 2, 2, kS_OK},
      {kIID_IPersistStorage, 3, 3, kE_FAIL},
      {kIID_IPersistStorage, 0, 0, kE_FAIL},
      {kIID_IPersistPropertyBag, 1, 1, kE_FAIL},
      {kOther, 1, 1, kE_NOINTERFACE},
  };
  ControlObjectSafety safety;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.iid) + " " + std::to_string(c.mask) + "/" +
                 std::to_string(c.options));
    const InterfaceId riid = Id(c.iid);
    EXPECT_EQ(safety.SetInterfaceSafetyOptions(&riid, c.mask, c.options), c.result);
  }
  // Without an interface the call succeeds even with 0/0, which fails for a named one.
  EXPECT_EQ(safety.SetInterfaceSafetyOptions(nullptr, 0, 0), kS_OK);

  // Setting never switches the declarations off.
  const InterfaceId dispatch = Id(kIID_IDispatch);
  std::uint32_t supported = 0;
  // Starts at 0, so the expected 1 can only come from the call.
  std::uint32_t enabled = 0;
  safety.GetInterfaceSafetyOptions(&dispatch, &supported, &enabled);
  EXPECT_EQ(enabled, 1u);
}

}  // namespace
}  // namespace tablaris
