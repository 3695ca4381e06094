#include "platform/d3d/CTextAnordnung.h"

#include <algorithm>

namespace
{
struct SZeichen
{
  char32_t zeichen;
  bool unterstrichen;
};

struct SZeile
{
  std::vector<SGesetztesZeichen> zeichen; // x relative to the line's start
  int breite = 0;
};

bool istTrenner(char32_t c) { return c == U' ' || c == U'\t'; }

// Resolves the prefix characters: "&x" underlines x, "&&" is one "&", a trailing "&" vanishes.
std::vector<SZeichen> entschluessele(std::wstring_view text, bool mitPraefix)
{
  std::vector<SZeichen> aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    char32_t c = static_cast<char32_t>(text[i]);
    if (mitPraefix && c == U'&')
    {
      if (++i >= text.size())
        break;
      char32_t naechstes = static_cast<char32_t>(text[i]);
      aus.push_back({naechstes, naechstes != U'&'});
      continue;
    }
    aus.push_back({c, false});
  }
  return aus;
}

class CZeilenBauer
{
public:
  CZeilenBauer(const ISchriftMass & mass, std::uint32_t format) : mMass(mass), mFormat(format) {}

  // Width a character takes at position x of its line.
  int breiteBei(char32_t c, int x) const
  {
    if (c == U'\t' && (mFormat & DT_EXPANDTABS))
    {
      int stopp = std::max(1, 8 * mMass.durchschnittsBreite());
      return (x / stopp + 1) * stopp - x;
    }
    return mMass.vorschub(c);
  }

  void haengeAn(SZeile & zeile, const SZeichen & z) const
  {
    int b = breiteBei(z.zeichen, zeile.breite);
    zeile.zeichen.push_back({z.zeichen, zeile.breite, 0, b, z.unterstrichen});
    zeile.breite += b;
  }

  // One paragraph (no line breaks inside) into one or more lines.
  void setzeAbsatz(const std::vector<SZeichen> & absatz, int grenze, std::vector<SZeile> & zeilen) const
  {
    SZeile zeile;
    if (!(mFormat & DT_WORDBREAK))
    {
      for (const SZeichen & z : absatz)
        haengeAn(zeile, z);
      zeilen.push_back(std::move(zeile));
      return;
    }
    std::size_t i = 0;
    bool hatWort = false;
    // Leading separators stay on the first line.
    while (i < absatz.size() && istTrenner(absatz[i].zeichen))
      haengeAn(zeile, absatz[i++]);
    while (i < absatz.size())
    {
      std::size_t trennerAnfang = i;
      while (i < absatz.size() && istTrenner(absatz[i].zeichen))
        ++i;
      std::size_t wortAnfang = i;
      while (i < absatz.size() && !istTrenner(absatz[i].zeichen))
        ++i;
      // Does the word still fit on the current line, with the separators before it?
      int x = zeile.breite;
      for (std::size_t k = trennerAnfang; k < i; ++k)
        x += breiteBei(absatz[k].zeichen, x);
      if (x <= grenze || !hatWort || wortAnfang == i)
      {
        for (std::size_t k = trennerAnfang; k < wortAnfang; ++k)
          haengeAn(zeile, absatz[k]);
        for (std::size_t k = wortAnfang; k < i; ++k)
          haengeAnUndBrichWortUm(zeile, absatz[k], grenze, zeilen);
        hatWort = hatWort || wortAnfang < i;
        continue;
      }
      // Break: the separators at the break vanish, the word starts the next line.
      zeilen.push_back(std::move(zeile));
      zeile = SZeile();
      for (std::size_t k = wortAnfang; k < i; ++k)
        haengeAnUndBrichWortUm(zeile, absatz[k], grenze, zeilen);
    }
    zeilen.push_back(std::move(zeile));
  }

  // A word that starts a line: with DT_EDITCONTROL the part that does not fit goes on to the next
  // line, at least one character per line.
  void haengeAnUndBrichWortUm(SZeile & zeile, const SZeichen & z, int grenze, std::vector<SZeile> & zeilen) const
  {
    if ((mFormat & DT_EDITCONTROL) && !zeile.zeichen.empty() && zeile.breite + breiteBei(z.zeichen, zeile.breite) > grenze)
    {
      zeilen.push_back(std::move(zeile));
      zeile = SZeile();
    }
    haengeAn(zeile, z);
  }

private:
  const ISchriftMass & mMass;
  std::uint32_t mFormat;
};
} // namespace

STextSatz CTextAnordnung::setze(std::wstring_view text, const RECT & rechteck, std::uint32_t format,
                                const ISchriftMass & mass)
{
  STextSatz satz;
  satz.umriss = rechteck;
  std::vector<SZeichen> zeichen = entschluessele(text, !(format & DT_NOPREFIX));
  bool einzeilig = (format & DT_SINGLELINE) != 0;
  CZeilenBauer bauer(mass, format);
  int grenze = rechteck.right - rechteck.left;

  // Paragraphs end at CR LF, LF or CR; a break at the very end opens no further line.
  std::vector<SZeile> zeilen;
  std::vector<SZeichen> absatz;
  for (std::size_t i = 0; i < zeichen.size(); ++i)
  {
    char32_t c = zeichen[i].zeichen;
    if (c != U'\r' && c != U'\n')
    {
      absatz.push_back(zeichen[i]);
      continue;
    }
    if (einzeilig)
      continue;
    if (c == U'\r' && i + 1 < zeichen.size() && zeichen[i + 1].zeichen == U'\n')
      ++i;
    bauer.setzeAbsatz(absatz, grenze, zeilen);
    absatz.clear();
  }
  if (!absatz.empty())
    bauer.setzeAbsatz(absatz, grenze, zeilen);
  if (zeilen.empty())
  {
    satz.umriss.right = rechteck.left;
    satz.umriss.bottom = rechteck.top;
    return satz;
  }

  int zeilenHoehe = mass.zeilenHoehe();
  int oben = rechteck.top;
  if (einzeilig && (format & DT_VCENTER))
    oben = rechteck.top + (rechteck.bottom - rechteck.top - zeilenHoehe) / 2;
  else if (einzeilig && (format & DT_BOTTOM))
    oben = rechteck.bottom - zeilenHoehe;

  int breiteste = 0;
  for (std::size_t n = 0; n < zeilen.size(); ++n)
  {
    const SZeile & zeile = zeilen[n];
    breiteste = std::max(breiteste, zeile.breite);
    int links = rechteck.left;
    if (format & DT_CENTER)
      links = rechteck.left + (grenze - zeile.breite) / 2;
    else if (format & DT_RIGHT)
      links = rechteck.right - zeile.breite;
    int y = oben + static_cast<int>(n) * zeilenHoehe;
    for (SGesetztesZeichen g : zeile.zeichen)
    {
      g.x += links;
      g.y = y;
      satz.zeichen.push_back(g);
    }
  }
  int gesamt = static_cast<int>(zeilen.size()) * zeilenHoehe;
  satz.umriss.right = rechteck.left + breiteste;
  satz.umriss.bottom = rechteck.top + gesamt;
  // With vertical centring or bottom alignment the result reaches from the rectangle's top to the
  // text's bottom; measuring always reports the text's own height.
  bool versetzt = einzeilig && (format & (DT_VCENTER | DT_BOTTOM)) && !(format & DT_CALCRECT);
  satz.hoehe = versetzt ? oben - rechteck.top + zeilenHoehe : gesamt;
  return satz;
}
