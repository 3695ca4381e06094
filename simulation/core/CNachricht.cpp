/*
 * Builds a message from its four strings and prints messages for debugging, a list by way of the
 * single-message form.
 */
#include "simulation/core/CNachricht.h"

#include <ostream>
#include <utility>

// The initialisers follow the order in which the members are declared, not that of the parameters.
CNachricht::CNachricht(std::string text, std::string sound, std::string bild, std::string video)
  : mVideo(std::move(video)), mSound(std::move(sound)), mBild(std::move(bild)), mText(std::move(text))
{
}

std::ostream & operator<<(std::ostream & aus, const CNachricht & nachricht)
{
  return aus << "Nachricht(" << nachricht.getBild() << nachricht.getSound() << nachricht.getText()
             << nachricht.getVideo() << ")";
}

std::ostream & operator<<(std::ostream & aus, const std::vector<CNachricht> & nachrichten)
{
  aus << "{";
  for (const CNachricht & nachricht : nachrichten)
    aus << nachricht;
  return aus << "}";
}
