// SPDX-License-Identifier: MIT
#pragma once

#include "files/data_file_fixture.h"
#include "support/rich_document.h"

#include "cli/tool_command.h"

#include <QCoreApplication>

#include <functional>
#include <sstream>

struct ToolRun {
    int exitCode;
    std::string out;
    std::string err;
};

class ZrTool : public DataFileTest
{
protected:
    // Runs the tool in this process, with the test program's folder (which
    // holds a copy of Init/) as the tool's folder.
    static ToolRun run(const ToolArguments& args)
    {
        std::ostringstream out;
        std::ostringstream err;
        ToolContext tool { out, err, QCoreApplication::applicationDirPath().toStdString() };
        const int exitCode = runTool(args, tool);
        return { exitCode, out.str(), err.str() };
    }

    std::string savedRichFile(const std::function<void(Document&)>& change = {})
    {
        Document document = makeRichDocument();
        if (change)
            change(document);
        document.docPath = path("rich.dat");
        EXPECT_TRUE(saveDocFile(document).ok);
        return document.docPath;
    }
};

// A call that must fail, with the exit code and a part of the message on stderr.
struct BadCallCase {
    const char* name;
    ToolArguments args;
    int exitCode;
    std::string errContains;
};
