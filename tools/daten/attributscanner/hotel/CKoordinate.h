/*
 * Pairs two private ints, which stay indeterminate in a default-initialised object.
 */
#pragma once

class CKoordinate
{
  int mX;
  int mY;
};
