// SPDX-License-Identifier: MIT
#include "codec/radio_image.h"

// Placeholder until the codecs land.
bool buildImage(Document&, RadioImage&, MessageSink&) { return false; }

void decodeImage(Document&, const RadioImage&) { }
