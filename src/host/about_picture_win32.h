#pragma once
// The About page's picture at the page's DPI.
#include <windows.h>

// Replaces the bitmap of the SS_BITMAP control `id` on `page` with a copy
// scaled by the page's DPI / 96 (a bitmap is drawn pixel for pixel, so without
// this it stays small at 150% and 200%). Nothing changes at 96 DPI or less.
void ScaleAboutPicture(HWND page, int id);
