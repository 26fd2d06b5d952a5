#pragma once

#include "support/RealDOSBox.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryFile>

// A game that boots from its own disk, watched on the serial port of the real DOSBox.
namespace DOSBoxRunner {

// A boot sector that says `text` (up to 480 bytes) on the first serial port through the BIOS, then
// waits for ever; it ends in the boot signature.
//   xor ax,ax / mov ds,ax / cld / xor dx,dx / mov ax,00E3h (9600 baud, 8N1) / int 14h /
//   mov si,7C1Ch / next: lodsb / test al,al / jz stop / mov ah,1 / int 14h / jmp next / stop: jmp stop
inline QByteArray BootSectorSaying(const QByteArray& text) {
    QByteArray sector = QByteArray::fromHex("31c08ed8fc31d2b8e300cd14be1c7cac84c07406b401cd14ebf5ebfe") + text;
    sector.append(510 - sector.size(), '\0');
    return sector + QByteArray::fromHex("55aa");
}

// Runs DOSBox on the file with its first serial port connected to this process, for what a game
// that boots says there (see BootSectorSaying): the first `size` bytes, or what came before DOSBox
// fell silent. DOSBox is ended then: a booted game does not end it.
inline QByteArray RunAndListenToTheSerialPort(const QString& conf, const QString& home, qsizetype size) {
    QTcpServer server;
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    QTemporaryFile serial(QDir::tempPath() + "/serial-XXXXXX.conf");
    EXPECT_TRUE(serial.open());
    serial.write(QStringLiteral("[serial]\r\nserial1=nullmodem server:127.0.0.1 port:%1 transparent:1\r\n")
                     .arg(server.serverPort())
                     .toUtf8());
    serial.flush();
    QProcess process;
    Start(process, conf, home, "dosbox", {serial.fileName()});
    QByteArray said;
    if (server.waitForNewConnection(20000)) {
        QTcpSocket* port = server.nextPendingConnection();
        while (said.size() < size && port->waitForReadyRead(10000))
            said += port->readAll();
    }
    process.kill();
    process.waitForFinished();
    return said;
}

} // namespace DOSBoxRunner
