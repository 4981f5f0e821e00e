// SPDX-License-Identifier: MIT
#include "shots.h"

#include "codec/radio_image.h"
#include "files/kept_read.h"
#include "files/program_context.h"
#include "model/messages.h"
#include "support/rich_document.h"
#include "ui/common/caption_loader.h"
#include "ui/dialogs/backups_dialog.h"
#include "ui/dialogs/changes_dialog.h"

#include <QCheckBox>
#include <QTemporaryDir>

namespace
{

// A window that lists things is shown roomy enough to read them.
void saveRoomyShot(QWidget& window, const QString& folder, const char* name)
{
    // expandedTo takes the larger of each dimension separately. A 500x600 hint with a smaller
    // minimum gives 640x600.
    window.resize(window.sizeHint().expandedTo(window.minimumSize()).expandedTo(QSize(640, 440)));
    saveShot(window, folder, name);
}

} // namespace

void renderBackupShots(ProgramContext& context, const QString& folder)
{
    const Document rich = makeRichDocument();
    Document sent = rich;
    RadioImage image;
    CollectingMessageSink sink;
    // buildImage encodes the copy into the radio image. Its messages go to the sink and are not
    // shown.
    buildImage(sent, image, sink);

    QTemporaryDir backups;
    // The store lives inside the temporary folder, which is deleted when `backups` goes out of
    // scope at the end of this function.
    BackupStore store(backups.filePath(QStringLiteral("backups")).toStdString());
    const RadioIdentification radio { "K-517", 0, "V100", 0 };
    // Three reads are kept for the same radio and image, one with an empty file path and two with
    // document paths, so the dialog lists several entries.
    for (const char* file : { "", "/home/ham/club-repeaters.dat", "/home/ham/field-day.dat" })
        keepRead(store, radio, image, rich, file, 100);
    BackupsDialog window(context, store, {});
    saveRoomyShot(window, folder, "backups");

    // What a write of an edited document would change against that read.
    Document radioNow = rich;
    // Decoding the image back gives the document as the radio holds it, which is the base the
    // edits are compared against.
    decodeImage(radioNow, image);
    Document edited = radioNow;
    // The edits cover a rename and retune of channel 12, removal of channel 100, a new channel 60
    // put in bank 2, and a changed beep option.
    FreData& repeater = edited.channels.at(*edited.channels.find(12));
    repeater.Name = "RPT-WEST";
    repeater.FreRx = 145.0375;
    edited.channels.removeAt(*edited.channels.find(100));
    edited.channels.appendDefault(60, 446.00625);
    edited.head.banks.add(60, 2);
    edited.head.Option.Beep = 2;
    const DocumentChanges changes
        = compareDocuments(radioNow, edited, ChangeTexts::fromTexts(context.texts));
    // The intro joins text 10217 and the save time of the first backup the store lists.
    const QString intro = langText(context.texts, 10217) + QLatin1Char(' ')
        + QString::fromStdString(store.list().front().info.savedAt);
    ChangesDialog dialog(context.texts, intro, changes, ChangesDialog::Purpose::BeforeWrite);
    // Ticked so the picture shows the verify option turned on.
    dialog.verifyBox()->setChecked(true);
    saveRoomyShot(dialog, folder, "changes-before-write");
}
