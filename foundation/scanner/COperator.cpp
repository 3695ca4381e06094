/*
 * Lists an operator record: its class, then its attributes and mSpeicherMethoden, each on a tabbed
 * line, followed by an empty line.
 */
#include "foundation/scanner/COperator.h"

std::ostream & operator<<(std::ostream & aus, const COperator & op)
{
  aus << '\n' << op.mFuerKlasse << '\n';
  for (const std::string & attribut : op.mAttribute)
    aus << '\t' << attribut << '\n';
  for (const std::string & methode : op.mSpeicherMethoden)
    aus << '\t' << methode << '\n';
  return aus << '\n';
}
