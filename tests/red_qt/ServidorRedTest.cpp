/*
 * Runs the real server as a child process and checks what it answers over WebSockets and on its
 * command line. The connection tests start a ServidorEnMarcha, connect ClienteDePrueba objects to
 * its port and follow what they send with a wait for the reply, mostly after the greeting done by
 * Saluda. The command line test needs no client: Ejecuta runs the program to its end and hands
 * back its exit code and both outputs. Each test starts its own processes, so no table or port
 * passes from one to another.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSslCertificate>
#include <QTemporaryDir>

#include "ServidorEnMarcha.h"

using namespace Red;

namespace {

// A greeted client of a running server.
void Saluda(ClienteDePrueba& c, const ServidorEnMarcha& s)
{
    // An ASSERT returns only from this function, which has to be void for that; the calling test
    // is marked as failed but goes on.
    ASSERT_TRUE(c.Conecta(s.Puerto())) << s.Linea().toStdString();
    c.Manda(Hola{});
    ASSERT_TRUE(c.Espera<Bienvenida>());
}

TEST(ServidorRed, SeEntraPorCodigoSeSientaYSeVuelveConLaFicha)
{
    ServidorEnMarcha servidor;
    ASSERT_TRUE(servidor.Linea().startsWith("borinda-servidor: escucha en ws://127.0.0.1:"))
        << servidor.Linea().toStdString();
    ClienteDePrueba ana, luis;
    Saluda(ana, servidor);
    Saluda(luis, servidor);
    ana.Manda(CreaMesa{"Ana"});
    const auto mesa = ana.Espera<OcupacionMesa>();
    ASSERT_TRUE(mesa);
    // Luis enters with the table code that Ana's reply carried, since the server is the one that
    // gives it out.
    luis.Manda(EntraEnMesa{mesa->mesa, "Luis"});
    ASSERT_TRUE(luis.Espera<OcupacionMesa>());
    ana.Manda(Sienta{0});
    const auto sentada = ana.Espera<Sentado>();
    ASSERT_TRUE(sentada);
    luis.Manda(Sienta{0});
    // Waiting for the error also drops any table update queued before it, so the next
    // OcupacionMesa Luis reads is the one caused by Ana's drop.
    const auto negado = luis.Espera<ErrorRed>();
    ASSERT_TRUE(negado);
    EXPECT_EQ(negado->rechazo, (Rechazo{CodigoRechazo::Asiento, "El asiento 0 ya es de Ana"}));

    // Ana's connection drops; Luis sees her away, and she comes back on a new one.
    ana.Corta();
    const auto sinAna = luis.Espera<OcupacionMesa>();
    ASSERT_TRUE(sinAna);
    EXPECT_TRUE(sinAna->asientos[0].ausente);
    ClienteDePrueba vuelta;
    Saluda(vuelta, servidor);
    // The new connection sends only the table and the ficha from the first Sentado, no name and no
    // seat number.
    vuelta.Manda(ReclamaAsiento{mesa->mesa, sentada->ficha});
    // The whole message must match the first one. As sentada holds a value, getting no answer
    // fails here too.
    EXPECT_EQ(vuelta.Espera<Sentado>(), sentada);
    const auto conAna = luis.Espera<OcupacionMesa>();
    ASSERT_TRUE(conAna);
    // Ana is back under her name, which the new connection never sent, so the server kept it with
    // the seat.
    EXPECT_EQ(conAna->asientos[0], (AsientoEnMesa{true, "Ana", false}));
}

TEST(ServidorRed, AOtraVersionSeLeDiceEnCastellanoYSeCierra)
{
    ServidorEnMarcha servidor;
    ClienteDePrueba vieja;
    ASSERT_TRUE(vieja.Conecta(servidor.Puerto()));
    // Written by hand to carry a version the server refuses, which the Hola{} of the other tests
    // does not.
    vieja.Texto(R"({"tipo":"hola","version":2,"programa":"Borinda 2030"})");
    const auto error = vieja.Espera<ErrorRed>();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rechazo.codigo, CodigoRechazo::Version);
    // The error announces the close, and the wait below checks that it really comes.
    EXPECT_TRUE(error->cierra);
    EXPECT_NE(error->rechazo.motivo.find("instale la misma versión"), std::string::npos);
    EXPECT_TRUE(vieja.EsperaCierre());
}

// Nothing a client sends brings the server down or touches another client.
TEST(ServidorRed, LoMalFormadoYLoEnormeSeRechazanSinCaerse)
{
    ServidorEnMarcha servidor;
    ClienteDePrueba malo, otro;
    Saluda(malo, servidor);
    Saluda(otro, servidor);
    otro.Manda(CreaMesa{"Otro"});
    ASSERT_TRUE(otro.Espera<OcupacionMesa>());

    // In order: broken JSON, a seat given as text instead of a number, a name of 10000 letters in
    // otherwise valid JSON, and an unknown type. They all go through one connection, so each
    // refusal must leave it open for the next.
    const std::vector<std::pair<std::string, CodigoRechazo>> casos = {
        {"{", CodigoRechazo::Formato},
        {R"({"tipo":"sienta","asiento":"0"})", CodigoRechazo::Formato},
        {R"({"tipo":"crea","nombre":")" + std::string(10000, 'n') + "\"}", CodigoRechazo::Tamano},
        {R"({"tipo":"borra_todo"})", CodigoRechazo::Desconocido},
    };
    for (const auto& [texto, codigo] : casos) {
        malo.Texto(texto);
        const auto error = malo.Espera<ErrorRed>();
        // Only the first 60 characters are printed, to keep the huge case out of the failure
        // output.
        ASSERT_TRUE(error) << texto.substr(0, 60);
        EXPECT_EQ(error->rechazo.codigo, codigo) << error->rechazo.motivo;
        EXPECT_FALSE(error->cierra);
    }
    malo.Binario();
    const auto binario = malo.Espera<ErrorRed>();
    ASSERT_TRUE(binario);
    EXPECT_EQ(binario->rechazo.motivo, "Solo se admiten marcos de texto");

    // A megabyte is not held: the server closes that connection.
    malo.Texto(std::string(1 << 20, 'x'));
    // Size is met in two ways: the message of some 10000 bytes got an error and kept its
    // connection, while this one of 1048576 bytes loses it.
    EXPECT_TRUE(malo.EsperaCierre());
    EXPECT_TRUE(servidor.Vive());
    // The other client can still sit at the table it made before the bad messages, so its
    // connection and its table both survived.
    otro.Manda(Sienta{3});
    EXPECT_TRUE(otro.Espera<Sentado>());
}

// A throwaway self-signed certificate for 127.0.0.1, made with openssl.
bool CertificadoDePrueba(const QString& carpeta)
{
    QProcess openssl;
    openssl.start("openssl",
                  {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                   "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                   carpeta + "/clave.pem", "-out", carpeta + "/certificado.pem"});
    // The wait also fails if openssl cannot be started, so a machine without it fails the test's
    // first ASSERT instead of going on without files.
    return openssl.waitForFinished(30000) && openssl.exitCode() == 0;
}

TEST(ServidorRed, ConCertificadoHablaTlsYSeVerificaContraEl)
{
    // Declared before the server, so the folder and its files are removed only after the server
    // has stopped.
    QTemporaryDir carpeta;
    ASSERT_TRUE(CertificadoDePrueba(carpeta.path()));
    ServidorEnMarcha servidor({"--certificado", carpeta.filePath("certificado.pem"), "--clave",
                               carpeta.filePath("clave.pem")});
    ASSERT_TRUE(servidor.Linea().startsWith("borinda-servidor: escucha en wss://"))
        << servidor.Linea().toStdString();

    // The client trusts that certificate alone, and checks the name in it.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // This replaces the list of authorities instead of adding to it, and only in this copy of the
    // default configuration.
    tls.setCaCertificates(QSslCertificate::fromPath(carpeta.filePath("certificado.pem")));
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ClienteDePrueba seguro;
    ASSERT_TRUE(seguro.Conecta(servidor.Puerto(), &tls));
    seguro.Manda(Hola{});
    EXPECT_TRUE(seguro.Espera<Bienvenida>());

    // In the clear nothing gets through, and the server carries on.
    ClienteDePrueba claro;
    // A plain ws handshake gets no valid answer from a TLS port, so Conecta ends by the close or
    // by its time limit.
    EXPECT_FALSE(claro.Conecta(servidor.Puerto()));
    ClienteDePrueba otro;
    ASSERT_TRUE(otro.Conecta(servidor.Puerto(), &tls));
    otro.Manda(Hola{});
    EXPECT_TRUE(otro.Espera<Bienvenida>());
}

struct Salida {
    int codigo;
    QString salida, errores;
};

// A run that passes ten seconds is reported as code -1, which matches none of the codes expected
// below.
Salida Ejecuta(const QStringList& argumentos)
{
    QProcess p;
    p.start(BORINDA_SERVIDOR, argumentos);
    if (!p.waitForFinished(10000)) {
        ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
        p.waitForFinished(5000);
        return {-1, {}, {}};
    }
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(ServidorRed, AyudaYOpcionesMalasComoElProgramaDeEscritorio)
{
    for (const char* ayuda : {"--help", "-h"}) {
        const Salida s = Ejecuta({ayuda});
        EXPECT_EQ(s.codigo, 0);
        EXPECT_TRUE(s.salida.startsWith("uso: borinda-servidor")) << s.salida.toStdString();
        EXPECT_TRUE(s.salida.contains("--certificado")) << s.salida.toStdString();
        EXPECT_TRUE(s.errores.isEmpty());
    }
    // An unknown option, a stray word, an option without its value, a port above 65535, a host
    // name as address, and a certificate without its key. Each must give code 2 and a single line
    // of error, with nothing on the normal output.
    const std::vector<QStringList> malas = {{"--desconocida"},
                                            {"palabra"},
                                            {"--puerto"},
                                            {"--puerto", "70000"},
                                            {"--direccion", "example.org"},
                                            {"--certificado", "c.pem"}};
    for (const QStringList& mala : malas) {
        const Salida s = Ejecuta(mala);
        EXPECT_EQ(s.codigo, 2) << mala.join(' ').toStdString();
        EXPECT_TRUE(s.salida.isEmpty());
        EXPECT_TRUE(s.errores.startsWith("borinda-servidor: ")) << s.errores.toStdString();
        EXPECT_EQ(s.errores.count('\n'), 1) << s.errores.toStdString();
    }
    // These options are well formed but the files do not exist, so the code is 1 and not the 2 of
    // wrong usage, and the message names the file.
    const Salida sinFichero =
        Ejecuta({"--puerto", "0", "--certificado", "/nada/c.pem", "--clave", "/nada/k.pem"});
    EXPECT_EQ(sinFichero.codigo, 1);
    EXPECT_TRUE(sinFichero.errores.contains("/nada/c.pem")) << sinFichero.errores.toStdString();
}

}  // namespace
