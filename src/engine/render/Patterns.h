#pragma once

#include "engine/core/Image.h"

// Pictures that tile, from which the shaders make ground, clouds and waves.
namespace tussle {

/// Flat cells of two sizes. Red roughens borders and green varies the brightness.
Image paintCells();
/// Red is rounded heaps of several sizes.
Image paintBillows();

}  // namespace tussle
