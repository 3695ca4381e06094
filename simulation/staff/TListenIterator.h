#pragma once

#include "foundation/IIterator.h"

#include <cstddef>
#include <iterator>
#include <list>

// A list of elements with a current position that runs round it like a ring: the staff pool keeps
// one per staff kind so that the in-game cycle buttons step through a player's staff. Adding never
// moves the current element; removing the current one moves on to the next, or to the first when it
// was the last. The ring holds plain pointers and never touches the elements themselves.
template <class T>
class TListenIterator : public IIterator
{
public:
  using TListe = std::list<T *>;

  TListenIterator() : mAktuell(mListe.end()) {}
  TListenIterator(const TListenIterator &) = delete;
  TListenIterator & operator=(const TListenIterator &) = delete;
  ~TListenIterator() override = default;

  void Anfang() override
  {
    mAktuell = mListe.begin();
    mIstFertig = false;
  }

  // From the last element back to the first sets istFertig.
  void Weiter() override
  {
    if (mListe.empty())
    {
      mAktuell = mListe.end();
      mIstFertig = true;
      return;
    }
    if (mAktuell != mListe.end())
      ++mAktuell;
    mIstFertig = mAktuell == mListe.end();
    if (mIstFertig)
      mAktuell = mListe.begin();
  }

  bool istFertig() const override { return mIstFertig; }

  void fuegeHinzu(T * element)
  {
    const bool warLeer = mListe.empty();
    T * aktuell = getAktuelles();
    mListe.push_back(element);
    mAktuell = warLeer ? mListe.begin() : findeErstes(aktuell);
  }

  // Removes every entry equal to the element, comparing pointers only: the element may be an object
  // that is being destroyed, seen through a base class (U) of T.
  template <class U>
  void entferne(const U * element)
  {
    if (mListe.empty())
      return;
    if (static_cast<const U *>(getAktuelles()) == element)
      Weiter();
    T * aktuell = getAktuelles();
    mListe.remove_if([element](const T * eintrag) { return static_cast<const U *>(eintrag) == element; });
    mAktuell = findeErstes(aktuell);
    if (mAktuell == mListe.end())
      mAktuell = mListe.begin();
  }

  // Null when the position is the end.
  T * getAktuelles() const { return mAktuell != mListe.end() ? *mAktuell : nullptr; }
  const TListe & getListe() const { return mListe; }
  std::size_t getPosition() const
  {
    typename TListe::const_iterator aktuell = mAktuell;
    return static_cast<std::size_t>(std::distance(mListe.cbegin(), aktuell));
  }
  // The first element, then `position` steps on (at most to the end).
  void setPosition(std::size_t position)
  {
    mAktuell = mListe.begin();
    for (std::size_t i = 0; i < position && mAktuell != mListe.end(); ++i)
      ++mAktuell;
  }
  void setFertig(bool fertig) { mIstFertig = fertig; }
  // Appends without moving the position (the pool's reader sets it afterwards).
  void haengeAn(T * element)
  {
    const bool amEnde = mAktuell == mListe.end();
    mListe.push_back(element);
    if (amEnde)
      mAktuell = mListe.end();
  }

private:
  typename TListe::iterator findeErstes(T * element)
  {
    for (auto it = mListe.begin(); it != mListe.end(); ++it)
      if (*it == element)
        return it;
    return mListe.end();
  }

  TListe mListe;                       // in order of addition
  typename TListe::iterator mAktuell;  // the end position when there is no current element
  bool mIstFertig = true;
};
