#pragma once

#include <string>

namespace baker {

/// The advertisement for "Jelly Hop", an invented game: a square, silent, looping Ogg Theora file.
std::string BakePromoVideo();

}  // namespace baker
