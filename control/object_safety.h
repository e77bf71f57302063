#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numbers/exported.h"

namespace tablaris {

// An interface id as the component platform lays it out.
struct InterfaceId {
  std::uint32_t data1 = 0;
  std::uint16_t data2 = 0;
  std::uint16_t data3 = 0;
  std::uint8_t data4[8] = {};
};

// "{00020400-0000-0000-C000-000000000046}": braces, upper-case hexadecimal.
TABLARIS_EXPORT std::string RegistryForm(const InterfaceId& id);
// The id of a registry-form text, either case, braces required; nullopt for anything else.
TABLARIS_EXPORT std::optional<InterfaceId> ParseInterfaceId(std::string_view text);

// The interfaces a container asks about before it trusts a control.
inline constexpr char kIID_IDispatch[] = "{00020400-0000-0000-C000-000000000046}";
inline constexpr char kIID_IPersistStorage[] = "{0000010A-0000-0000-C000-000000000046}";
inline constexpr char kIID_IPersistStream[] = "{00000109-0000-0000-C000-000000000046}";
inline constexpr char kIID_IPersistPropertyBag[] = "{37D84F60-42CB-11CE-8135-00AA004BB851}";

using HResult = std::uint32_t;
inline constexpr HResult kS_OK = 0;
inline constexpr HResult kE_NOINTERFACE = 0x80004002;
inline constexpr HResult kE_FAIL = 0x80004005;

inline constexpr std::uint32_t kSafeForUntrustedCaller = 1;  // scripting
inline constexpr std::uint32_t kSafeForUntrustedData = 2;    // initialising

// The platform's safety interface. A container asks it before it hands an object page data
// (a persistence interface) and before it lets scripts reach it (IDispatch).
class IObjectSafety {
 public:
  virtual ~IObjectSafety() = default;
  virtual HResult GetInterfaceSafetyOptions(const InterfaceId* riid,
                                            std::uint32_t* pdwSupportedOptions,
                                            std::uint32_t* pdwEnabledOptions) = 0;
  virtual HResult SetInterfaceSafetyOptions(const InterfaceId* riid, std::uint32_t dwOptionsSetMask,
                                            std::uint32_t dwEnabledOptions) = 0;
};

// The control's answer: safe for untrusted callers and for untrusted data, from library start
// on and for good.
class TABLARIS_EXPORT ControlObjectSafety : public IObjectSafety {
 public:
  HResult GetInterfaceSafetyOptions(const InterfaceId* riid, std::uint32_t* pdwSupportedOptions,
                                    std::uint32_t* pdwEnabledOptions) override;
  HResult SetInterfaceSafetyOptions(const InterfaceId* riid, std::uint32_t dwOptionsSetMask,
                                    std::uint32_t dwEnabledOptions) override;
};

}  // namespace tablaris
