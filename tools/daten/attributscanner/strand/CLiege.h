#pragma once

class CKoordinate;

/* A deck chair. It has no output operator, so every attribute is missing. */
class CLiege
{
  CKoordinate mPos;
  float mWinkel;
  CKiosk * mNaechsterKiosk;
};
