// SPDX-License-Identifier: MIT
#include "link/write_verify.h"

#include "codec/radio_image.h"
#include "model/document.h"

VerifyReport verifyWrite(const RadioImage& sent, const RadioImage& readBack,
    const Document& written, const ChangeTexts& texts)
{
    VerifyReport report;
    for (int block = RadioImage::kFirstTransferred; block < RadioImage::kSize;
         block += RadioImage::kBlockLength) {
        for (int i = block; i < block + RadioImage::kBlockLength; ++i) {
            if (sent.at(i) != readBack.at(i)) {
                report.differingBlocks.push_back(block);
                break;
            }
        }
    }
    report.matches = report.differingBlocks.empty();
    if (report.matches)
        return report;
    Document expected = written;
    Document found = written;
    decodeImage(expected, sent);
    decodeImage(found, readBack);
    report.changes = compareDocuments(expected, found, texts);
    return report;
}
