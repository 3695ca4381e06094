/*
 * Embeds a CKoordinate by value, so that type must be complete first.
 */
#pragma once

class CZimmer
{
  int mNummer;
  CKoordinate mLage;
  static CZimmer msVorlage;
};

std::ostream & operator<<( std::ostream & os, const CZimmer & zimmer );
