#pragma once
// The real program, started as the executable starts it, in the test's fresh home and program
// folders: the delivered company database and the update tool copied there from the build.

#include <QString>

namespace qb::journey {

class Journey;

class ProgramUnderTest {
public:
    ProgramUnderTest();
    ~ProgramUnderTest();

    // Starts the program from the journey's event loop and runs the journey's steps; the program
    // is ended (as by closing its main window) when the journey is done.
    void start(Journey& journey);

    // The company database the program works on.
    QString databasePath() const;
};

} // namespace qb::journey
