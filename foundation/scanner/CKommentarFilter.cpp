#include "foundation/scanner/CKommentarFilter.h"

#include <locale>
#include <string>

CKommentarFilter::CKommentarFilter(std::istream & quelle)
    : std::stringstream(std::ios::in | std::ios::out)
{
  imbue(std::locale::classic());
  leseStreamEin(quelle);
}

void CKommentarFilter::uebergeheBisZeilenEnde(std::istream & quelle)
{
  for (;;)
  {
    const int zeichen = quelle.get();
    if (zeichen == std::istream::traits_type::eof())
      return;
    if (istZeilenEnde(static_cast<char>(zeichen)))
    {
      quelle.putback(static_cast<char>(zeichen));
      return;
    }
  }
}

void CKommentarFilter::leseStreamEin(std::istream & quelle)
{
  constexpr int cEnde = std::istream::traits_type::eof();
  std::string text;
  // A failed read ends the text as the end of the file does: a stream that fails without reaching
  // its end would otherwise keep the loop going for ever.
  for (int zeichen = quelle.get(); zeichen != cEnde; zeichen = quelle.get())
  {
    if (istInMehrzeilenKommentar())
    {
      if (zeichen == '*')
      {
        const int naechstes = quelle.get();
        if (naechstes == '/')
          beendeMehrzeilenKommentar();
        else if (naechstes != cEnde)
          quelle.putback(static_cast<char>(naechstes));
      }
      continue;
    }
    if (zeichen != '/')
    {
      text += static_cast<char>(zeichen);
      continue;
    }
    const int naechstes = quelle.get();
    if (naechstes == cEnde)
      break; // a slash at the very end is dropped
    if (naechstes == '/')
      uebergeheBisZeilenEnde(quelle);
    else if (naechstes == '*')
      beginneMehrzeilenKommentar();
    else
    {
      text += '/';
      text += static_cast<char>(naechstes);
    }
  }
  str(text);
}
