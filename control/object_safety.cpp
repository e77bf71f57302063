/*
 * Tells a container whether the control may be scripted and initialised with page data, and
 * converts interface ids between their binary layout and their registry text. Both safety methods
 * find out which of two declarations governs the id and answer from that declaration alone.
 * Nothing is stored between calls: setting options only reports whether the requested option
 * already holds.
 */
#include "control/object_safety.h"

#include <cstdio>

namespace tablaris {
namespace {

// Both declarations hold from library start on and never change.
constexpr bool blnSafeForScripting = true;
constexpr bool blnSafeForInitializing = true;
constexpr std::uint32_t kSupportedOptions = kSafeForUntrustedCaller | kSafeForUntrustedData;

enum class Governed { kScripting, kInitializing, kNone };

Governed GovernedBy(const InterfaceId& riid) {
  // Comparing text is enough because RegistryForm writes upper case, as the id constants do.
  const std::string id = RegistryForm(riid);
  if (id == kIID_IDispatch) return Governed::kScripting;
  for (const char* persistence :
       {kIID_IPersistStorage, kIID_IPersistStream, kIID_IPersistPropertyBag}) {
    if (id == persistence) return Governed::kInitializing;
  }
  return Governed::kNone;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The hexadecimal field of the given width at text[pos], or -1.
long long HexField(std::string_view text, std::size_t pos, std::size_t width) {
  long long value = 0;
  for (std::size_t i = pos; i < pos + width; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) return -1;
    // "FF" gives 15, then 15 * 16 + 15 = 255. The widest field has 8 digits, so the value stays
    // far below overflow and -1 is free to mean an error.
    value = value * 16 + digit;
  }
  return value;
}

}  // namespace

std::string RegistryForm(const InterfaceId& id) {
  // 38 characters and the terminating zero.
  char text[39];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(id.data1), id.data2, id.data3, id.data4[0], id.data4[1],
                id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
  return text;
}

std::optional<InterfaceId> ParseInterfaceId(std::string_view text) {
  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}
  constexpr std::size_t kLength = 38;
  // The length is tested first, so front, back and the fixed positions below all lie within the
  // text.
  if (text.size() != kLength || text.front() != '{' || text.back() != '}') return std::nullopt;
  for (std::size_t dash : {9u, 14u, 19u, 24u}) {
    if (text[dash] != '-') return std::nullopt;
  }
  // Positions count the opening brace: the first field covers 1 to 8, its dash is at 9 and the
  // next field starts at 10. The last field ends at 36, just before the closing brace.
  const struct {
    std::size_t pos, width;
  } fields[] = {{1, 8},  {10, 4}, {15, 4}, {20, 2}, {22, 2}, {25, 2},
                {27, 2}, {29, 2}, {31, 2}, {33, 2}, {35, 2}};
  long long values[std::size(fields)];
  for (std::size_t i = 0; i < std::size(fields); ++i) {
    values[i] = HexField(text, fields[i].pos, fields[i].width);
    if (values[i] < 0) return std::nullopt;
  }
  InterfaceId id;
  id.data1 = static_cast<std::uint32_t>(values[0]);
  id.data2 = static_cast<std::uint16_t>(values[1]);
  id.data3 = static_cast<std::uint16_t>(values[2]);
  // The first three values went to data1, data2 and data3; values 3 to 10 are the eight single
  // bytes.
  for (int i = 0; i < 8; ++i)
    id.data4[i] = static_cast<std::uint8_t>(values[3 + i]);
  return id;
}

HResult ControlObjectSafety::GetInterfaceSafetyOptions(const InterfaceId* riid,
                                                       std::uint32_t* pdwSupportedOptions,
                                                       std::uint32_t* pdwEnabledOptions) {
  // Written before the id is looked at, so it is filled in for a null or unknown interface too.
  if (pdwSupportedOptions) *pdwSupportedOptions = kSupportedOptions;
  if (!riid) return kS_OK;
  std::uint32_t enabled = 0;
  switch (GovernedBy(*riid)) {
    case Governed::kScripting:
      enabled = blnSafeForScripting ? kSafeForUntrustedCaller : 0;
      break;
    case Governed::kInitializing:
      enabled = blnSafeForInitializing ? kSafeForUntrustedData : 0;
      break;
    case Governed::kNone:
      // Leaves before pdwEnabledOptions is written, so the caller's variable keeps its old value.
      return kE_NOINTERFACE;
  }
  if (pdwEnabledOptions) *pdwEnabledOptions = enabled;
  return kS_OK;
}

HResult ControlObjectSafety::SetInterfaceSafetyOptions(const InterfaceId* riid,
                                                       std::uint32_t dwOptionsSetMask,
                                                       std::uint32_t dwEnabledOptions) {
  if (!riid) return kS_OK;
  // An option counts only when it is both in the mask and enabled, and the result must match
  // exactly. For IDispatch, mask 3 with options 1 gives 1 and succeeds; mask 3 with options 3
  // gives 3 and fails, as does mask 1 with options 0.
  const std::uint32_t req = dwOptionsSetMask & dwEnabledOptions;
  switch (GovernedBy(*riid)) {
    case Governed::kScripting:
      return req == kSafeForUntrustedCaller && blnSafeForScripting ? kS_OK : kE_FAIL;
    case Governed::kInitializing:
      return req == kSafeForUntrustedData && blnSafeForInitializing ? kS_OK : kE_FAIL;
    case Governed::kNone:
      break;
  }
  return kE_NOINTERFACE;
}

}  // namespace tablaris
