#pragma once

// Left out by --ohne.
class CAlt
{
  int mVergessen;
};
