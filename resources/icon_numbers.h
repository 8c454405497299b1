#pragma once
// Numbers of the icons and of the animation in the language modules.

namespace res::icon {

inline constexpr int kMainWindow = 46;  // also image 0 of the address family tree
inline constexpr int kTreeFamily = 149;  // image 1 of the address family tree

// Status images of the printer list, in image list order 0 to 3.
inline constexpr int kListImage0 = 120;
inline constexpr int kListImage1 = 122;
inline constexpr int kListImage2 = 119;
inline constexpr int kListImage3 = 125;

}  // namespace res::icon

namespace res::anim {

inline constexpr int kSearching = 137;  // looping clip of the search and waiting dialogs

}  // namespace res::anim
