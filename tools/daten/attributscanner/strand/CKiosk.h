#pragma once

// A kiosk on the beach: a small sample for the attribute scanner's check.
class BEISPIEL_API CKiosk
{
public:
  int gibPreis() const;
  CKoordinate gibOrt() const;

private:
  int mPreis;
  bool mOffen;
  CKoordinate mOrt;
  static int msAnzahl;
  std::string mName; // a std:: type is not seen
  // CKoordinate mAlterOrt;
};

std::ostream & operator<<( std::ostream & os, const CKiosk & kiosk );
