#pragma once

#include <string_view>

namespace tablaris {

// The control's identity, chosen once and never changed: pages name the control by its class
// id. Registry form, upper-case hexadecimal in braces.
inline constexpr char kTypeLibraryName[] = "Korvane";
inline constexpr char kControlClassName[] = "Varoctrl";
inline constexpr char kTypeLibraryId[] = "{044AD0BB-1FFB-4420-8978-3975C4D479A2}";
inline constexpr char kControlClassId[] = "{F2DB9D0C-B870-4387-BBE9-8005BBC4753C}";
// The class id as a page writes it after "clsid:": without its braces.
inline constexpr std::string_view kControlClassIdBare{kControlClassId + 1,
                                                      sizeof kControlClassId - 3};
inline constexpr char kDispatchInterfaceId[] =
    "{5B05CF35-4B01-4AB8-A7B8-8908B0D6159D}";                                          // _Varoctrl
inline constexpr char kEventInterfaceId[] = "{36262D5D-8BC4-4200-9029-6D73629B7445}";  // __Varoctrl

}  // namespace tablaris
