/*
 * Drives a `Salon` through `Sala`, a harness that plays both the transport and the clients. Frames
 * go in as text, and the returned effects are applied at once: answers are parsed into a mailbox
 * per connection, and closes are reported back as disconnections. Time is a plain value that moves
 * only when a test moves it, so time limits are checked to the second without waiting. The tests
 * cover seating, returning to a seat, the greeting, bad frames, limits and the closing of tables.
 */
#include <gtest/gtest.h>

#include <map>

#include "red/Salon.h"

using namespace Red;

namespace {

using namespace std::chrono_literals;
using Instante = Salon::Instante;

// A server without sockets and its clients: every frame written as a
// client would, every answer read back as a client would.
class Sala {
  public:
    explicit Sala(LimitesSalon limites = {}) : salon(limites) {}

    // Ids only go up and are never reused. A connection turned away at the door has its error and
    // its close recorded by the time this returns.
    IdConexion Conecta()
    {
        const IdConexion id = ++ultimo;
        Aplica(salon.Conecta(id, ahora));
        return id;
    }
    // The answer to the greeting stays in the mailbox until something reads it.
    IdConexion Saluda()
    {
        const IdConexion id = Conecta();
        Manda(id, Hola{});
        return id;
    }
    void Manda(IdConexion id, const MensajeCliente& m) { Texto(id, EscribeMensaje(m)); }
    // Raw entry for frames that `EscribeMensaje` would not produce; `Manda` ends here too, so
    // typed messages also go through the text reader.
    void Texto(IdConexion id, std::string_view texto) { Aplica(salon.Recibe(id, texto, ahora)); }
    void Binario(IdConexion id) { Aplica(salon.RecibeBinario(id, ahora)); }
    // The client's side goes away. It is not noted in `cerradas`, which counts only the closes the
    // salon asks for.
    void Cae(IdConexion id) { Aplica(salon.Desconecta(id, ahora)); }
    // The clock moves first, so `Vence` sees the new time. Frames sent between two calls all share
    // one instant.
    void Pasa(std::chrono::seconds s)
    {
        ahora += s;
        Aplica(salon.Vence(ahora));
    }

    // What `id` received since it last looked.
    std::vector<MensajeServidor> Recibido(IdConexion id) { return std::exchange(buzones[id], {}); }
    // Gives the newest message of type T, but empties the whole mailbox to find it. Messages of
    // other types are lost, so a test that needs two kinds from the same batch must take them from
    // `Recibido`.
    template <typename T>
    std::optional<T> Ultimo(IdConexion id)
    {
        std::optional<T> hallado;
        for (const MensajeServidor& m : Recibido(id))
            if (const T* t = std::get_if<T>(&m)) hallado = *t;
        return hallado;
    }
    // Without an error it gives a `Formato` refusal with the text "(ningún error)", so tests can
    // compare the result without unwrapping it. It empties the mailbox as well.
    Rechazo UltimoError(IdConexion id)
    {
        const auto e = Ultimo<ErrorRed>(id);
        return e ? e->rechazo : Rechazo{CodigoRechazo::Formato, "(ningún error)"};
    }
    bool Cerrada(IdConexion id) const { return cerradas.count(id) > 0; }

    // A table made by `anfitrion`; its code.
    std::string Mesa(IdConexion anfitrion, const std::string& nombre)
    {
        // The code is taken from the table view sent to the host, and is empty if no view came.
        Manda(anfitrion, CreaMesa{nombre});
        const auto e = Ultimo<OcupacionMesa>(anfitrion);
        return e ? e->mesa : "";
    }

    Salon salon;
    Instante ahora{};
    std::map<IdConexion, std::vector<MensajeServidor>> buzones;
    std::map<IdConexion, int> cerradas;
    // Never emptied, unlike the mailboxes, so a test can search every frame sent since the start.
    std::vector<Envio> todoLoEnviado;

  private:
    // Every frame the salon sends is parsed here, so an answer that a client could not read fails
    // whichever test caused it. It returns void because ASSERT macros need that.
    void Aplica(const Efectos& efectos)
    {
        for (const Envio& e : efectos.envios) {
            todoLoEnviado.push_back(e);
            const LecturaServidor l = LeeMensajeServidor(e.texto);
            ASSERT_TRUE(l.mensaje) << e.texto << ": " << l.rechazo.motivo;
            buzones[e.conexion].push_back(*l.mensaje);
        }
        // Closes come after sends, so the farewell error is already in the mailbox. Each one is
        // then reported to the salon as a transport would do, and whatever that brings, such as a
        // new view for the rest of the table, is applied by the recursive call.
        for (const IdConexion id : efectos.cierres) {
            ++cerradas[id];
            Aplica(salon.Desconecta(id, ahora));
        }
    }
    IdConexion ultimo = 0;
};

TEST(Salon, SeEntraPorCodigoSeSientaYElAsientoTomadoSeNiega)
{
    Sala sala;
    const IdConexion ana = sala.Saluda(), luis = sala.Saluda();
    ASSERT_TRUE(sala.Ultimo<Bienvenida>(ana));
    const std::string codigo = sala.Mesa(ana, "Ana");
    ASSERT_EQ(codigo.size(), kLargoCodigoMesa);

    // A well-formed code without a table, so the refusal is about the table and not the format.
    sala.Manda(luis, EntraEnMesa{"ZZZZZZ", "Luis"});
    EXPECT_EQ(sala.UltimoError(luis).codigo, CodigoRechazo::Mesa);
    // Differs from "Ana" only in case, and still counts as the same name.
    sala.Manda(luis, EntraEnMesa{codigo, "ana"});
    EXPECT_EQ(sala.UltimoError(luis).motivo,
              "Ya hay alguien llamado ana en la mesa: elija otro nombre");
    sala.Manda(luis, EntraEnMesa{codigo, "Luis"});
    EXPECT_EQ(sala.Ultimo<OcupacionMesa>(ana)->dePie, (std::vector<std::string>{"Ana", "Luis"}));

    sala.Manda(ana, Sienta{2});
    const auto sentado = sala.Ultimo<Sentado>(ana);
    ASSERT_TRUE(sentado);
    EXPECT_EQ(sentado->asiento, 2);
    EXPECT_EQ(sentado->ficha.size(), kLargoFicha);
    sala.Manda(luis, Sienta{2});
    EXPECT_EQ(sala.UltimoError(luis),
              (Rechazo{CodigoRechazo::Asiento, "El asiento 2 ya es de Ana"}));
    sala.Manda(luis, Sienta{1});

    const auto vista = sala.Ultimo<OcupacionMesa>(luis);
    ASSERT_TRUE(vista);
    EXPECT_EQ(vista->anfitrion, "Ana");
    EXPECT_EQ(vista->tuAsiento, 1);
    EXPECT_TRUE(vista->dePie.empty());
    EXPECT_EQ(vista->asientos[2], (AsientoEnMesa{true, "Ana", false}));
    EXPECT_EQ(vista->asientos[1], (AsientoEnMesa{true, "Luis", false}));
    // Nobody took them: the characters will play them.
    EXPECT_FALSE(vista->asientos[0].persona);
    EXPECT_FALSE(vista->asientos[3].persona);
    // The same table goes to each person with their own seat in it: 1 for Luis, 2 for Ana.
    EXPECT_EQ(sala.Ultimo<OcupacionMesa>(ana)->tuAsiento, 2);

    // No frame to anyone carries a seat's secret but the one to that seat.
    for (const Envio& e : sala.todoLoEnviado) {
        const bool llevaFicha = e.texto.find(sentado->ficha) != std::string::npos;
        EXPECT_TRUE(!llevaFicha || e.conexion == ana) << e.conexion << ": " << e.texto;
    }
}

TEST(Salon, QuienSeCaeVuelveASuAsientoConSuFichaDentroDeSuTiempo)
{
    Sala sala;
    const IdConexion ana = sala.Saluda(), luis = sala.Saluda();
    const std::string codigo = sala.Mesa(ana, "Ana");
    sala.Manda(luis, EntraEnMesa{codigo, "Luis"});
    sala.Manda(luis, Sienta{3});
    const std::string ficha = sala.Ultimo<Sentado>(luis)->ficha;
    sala.Cae(luis);
    // The third value marks a person who is away: the name stays on the seat.
    EXPECT_EQ(sala.Ultimo<OcupacionMesa>(ana)->asientos[3], (AsientoEnMesa{true, "Luis", true}));

    // The seat waits for its person: nobody else takes it.
    const IdConexion eva = sala.Saluda();
    sala.Manda(eva, EntraEnMesa{codigo, "Eva"});
    sala.Manda(eva, Sienta{3});
    EXPECT_EQ(sala.UltimoError(eva).motivo, "El asiento 3 ya es de Luis, que puede volver a él");

    const IdConexion vuelta = sala.Saluda();
    std::string otra = ficha;
    // Changing one digit to another hexadecimal digit keeps the secret well formed, so the refusal
    // must come from comparing it and not from the format check.
    otra[0] = otra[0] == '0' ? '1' : '0';
    sala.Manda(vuelta, ReclamaAsiento{codigo, otra});
    EXPECT_EQ(sala.UltimoError(vuelta).codigo, CodigoRechazo::Ficha);
    // 100 seconds still fall within the time to return. The count starts again at the next drop,
    // where 121 seconds are too many.
    sala.Pasa(100s);
    sala.Manda(vuelta, ReclamaAsiento{codigo, ficha});
    EXPECT_EQ(sala.Ultimo<Sentado>(vuelta), (Sentado{3, ficha}));
    EXPECT_EQ(sala.Ultimo<OcupacionMesa>(ana)->asientos[3], (AsientoEnMesa{true, "Luis", false}));

    // A second connection with the secret takes the seat from the first.
    const IdConexion otraVez = sala.Saluda();
    sala.Manda(otraVez, ReclamaAsiento{codigo, ficha});
    // The old connection's disconnection reaches the salon after the seat has changed hands, and
    // must not take it from the new one.
    EXPECT_TRUE(sala.Cerrada(vuelta));
    EXPECT_EQ(sala.Ultimo<OcupacionMesa>(otraVez)->tuAsiento, 3);

    // Past its time the seat goes back to the computer and the secret is worth nothing.
    sala.Cae(otraVez);
    sala.Pasa(121s);
    EXPECT_FALSE(sala.Ultimo<OcupacionMesa>(ana)->asientos[3].persona);
    const IdConexion tarde = sala.Saluda();
    sala.Manda(tarde, ReclamaAsiento{codigo, ficha});
    EXPECT_EQ(sala.UltimoError(tarde).codigo, CodigoRechazo::Ficha);
}

TEST(Salon, AOtraVersionYAQuienNoSaludaSeLesDiceYSeCierra)
{
    Sala sala;
    // Three that never complete a greeting: one will give another version, one stays silent and
    // one starts with a different message.
    const IdConexion vieja = sala.Conecta(), muda = sala.Conecta(), sinHola = sala.Conecta();
    sala.Manda(vieja, Hola{7});
    const Rechazo r = sala.UltimoError(vieja);
    EXPECT_EQ(r.codigo, CodigoRechazo::Version);
    EXPECT_NE(r.motivo.find("su programa la 7"), std::string::npos) << r.motivo;
    EXPECT_TRUE(sala.Cerrada(vieja));

    sala.Manda(sinHola, CreaMesa{"Ana"});
    EXPECT_NE(sala.UltimoError(sinHola).motivo.find("«hola»"), std::string::npos);
    EXPECT_TRUE(sala.Cerrada(sinHola));
    // The request sent before the greeting must have no effect, besides closing its connection.
    EXPECT_EQ(sala.salon.Mesas(), 0u);

    // Nine seconds of silence are allowed; at exactly ten the connection is closed.
    sala.Pasa(9s);
    EXPECT_FALSE(sala.Cerrada(muda));
    sala.Pasa(1s);
    EXPECT_TRUE(sala.Cerrada(muda));
    EXPECT_EQ(sala.salon.Conexiones(), 0u);
}

// Malformed frames are answered and change nothing; the connection goes on.
TEST(Salon, LoMalFormadoSeContestaYNoCambiaNada)
{
    Sala sala;
    const IdConexion ana = sala.Saluda();
    const std::string codigo = sala.Mesa(ana, "Ana");
    // A field name the answer could not carry as it came (a control byte,
    // a name longer than any frame) is not repeated: Sala reads every answer.
    for (const std::string& texto : std::vector<std::string>{
             "{", "[]", "{\"tipo\":\"sienta\",\"asiento\":9}", "{\"tipo\":\"sienta\"}",
             "{\"tipo\":\"baila\"}", "{\"tipo\":\"sal\",\"\\u0007\":1}",
             "{\"tipo\":\"sal\",\"" + std::string(4000, 'k') + "\":1}"}) {
        // The longest text is 4019 bytes, under the 4096 limit, so it is refused for its field and
        // not for its size.
        sala.Texto(ana, texto);
        EXPECT_FALSE(sala.UltimoError(ana).motivo.empty()) << texto;
    }
    sala.Texto(ana, std::string(kTamanoMaximoMensaje * 2, 'x'));
    EXPECT_EQ(sala.UltimoError(ana).codigo, CodigoRechazo::Tamano);
    sala.Binario(ana);
    EXPECT_EQ(sala.UltimoError(ana).motivo, "Solo se admiten marcos de texto");
    // Nine bad frames in a row do not close the connection, unlike five wrong table codes.
    EXPECT_FALSE(sala.Cerrada(ana));
    sala.Manda(ana, Sienta{0});
    EXPECT_TRUE(sala.Ultimo<Sentado>(ana));
}

TEST(Salon, LasJugadasEsperanALaPartidaYSoloDesdeUnAsiento)
{
    Sala sala;
    const IdConexion ana = sala.Saluda();
    sala.Mesa(ana, "Ana");
    // Someone standing is told about the seat first; the same play from a seat gets the reason
    // about the match.
    sala.Manda(ana, Jugada{TipoJugada::Mus, 0, {}, kSinSena});
    EXPECT_NE(sala.UltimoError(ana).motivo.find("Solo quien está sentado"), std::string::npos);
    sala.Manda(ana, Sienta{0});
    for (const MensajeCliente& m :
         std::vector<MensajeCliente>{Jugada{TipoJugada::Mus, 0, {}, kSinSena}, PasaSena{kSena31},
                                     HeVistoSena{1, kSena31}, Mira{2}, FraseRapida{23}}) {
        sala.Manda(ana, m);
        EXPECT_EQ(sala.UltimoError(ana),
                  (Rechazo{CodigoRechazo::Estado, "La partida de esta mesa aún no ha empezado"}));
    }
}

TEST(Salon, LosLimitesSeCumplen)
{
    LimitesSalon limites;
    limites.mesas = 2;
    limites.conexiones = 3;
    Sala sala(limites);
    const IdConexion a = sala.Saluda(), b = sala.Saluda(), c = sala.Saluda();
    // Three connections fill the limit, so the fourth is refused on connecting, before any
    // greeting.
    const IdConexion d = sala.Conecta();
    EXPECT_EQ(sala.UltimoError(d).codigo, CodigoRechazo::Limite);
    EXPECT_TRUE(sala.Cerrada(d));
    sala.Mesa(a, "A");
    sala.Mesa(b, "B");
    sala.Manda(c, CreaMesa{"C"});
    EXPECT_EQ(sala.UltimoError(c).codigo, CodigoRechazo::Limite);
    EXPECT_EQ(sala.salon.Mesas(), 2u);

    // Guessing codes: five wrong ones and the connection is closed.
    for (int i = 0; i < 5; ++i) {
        // Still open before each of the five tries, so it is the fifth wrong code that closes it
        // and not an earlier one.
        EXPECT_FALSE(sala.Cerrada(c));
        sala.Manda(c, EntraEnMesa{"ZZZZZ" + std::string(1, kAlfabetoCodigo[i]), "C"});
    }
    EXPECT_TRUE(sala.Cerrada(c));

    // A flood: the burst passes, then each is refused, then the connection closes.
    int refusados = 0;
    // The clock stands still, so no allowance is regained between frames. The 200 only ends the
    // loop if the close never comes.
    for (int i = 0; i < 200 && !sala.Cerrada(a); ++i) {
        sala.Manda(a, Mira{-1});
        // Frames within the burst may be answered with other errors, so only those with `Ritmo`
        // are counted.
        for (const MensajeServidor& m : sala.Recibido(a))
            if (const auto* e = std::get_if<ErrorRed>(&m))
                refusados += e->rechazo.codigo == CodigoRechazo::Ritmo;
    }
    EXPECT_TRUE(sala.Cerrada(a));
    EXPECT_EQ(refusados, limites.rechazosPorRitmo);
    // The other table carries on.
    sala.Manda(b, Sienta{1});
    EXPECT_TRUE(sala.Ultimo<Sentado>(b));
}

// A flood closes the one who floods; the table and its other people go on.
TEST(Salon, QuienInundaSeCierraSoloYSuMesaSigue)
{
    Sala sala;
    const IdConexion ana = sala.Saluda(), luis = sala.Saluda();
    const std::string codigo = sala.Mesa(ana, "Ana");
    sala.Manda(luis, EntraEnMesa{codigo, "Luis"});
    sala.Manda(luis, Sienta{1});
    sala.Manda(ana, Sienta{0});
    // Empties Ana's mailbox, so the view read after the flood can only come from what happened
    // since.
    sala.Recibido(ana);
    for (int i = 0; i < 200 && !sala.Cerrada(luis); ++i)
        sala.Manda(luis, Mira{-1});
    EXPECT_TRUE(sala.Cerrada(luis));
    EXPECT_FALSE(sala.Cerrada(ana));
    const auto vista = sala.Ultimo<OcupacionMesa>(ana);
    ASSERT_TRUE(vista);
    // Being closed for flooding is treated like a drop: Luis keeps his seat, marked as away.
    EXPECT_EQ(vista->asientos[1], (AsientoEnMesa{true, "Luis", true}));
    const IdConexion eva = sala.Saluda();
    sala.Manda(eva, EntraEnMesa{codigo, "Eva"});
    sala.Manda(eva, Sienta{2});
    EXPECT_TRUE(sala.Ultimo<Sentado>(eva));
}

TEST(Salon, LaMesaOciosaSeCierraYLaQueSeVaciaTambien)
{
    Sala sala;
    const IdConexion ana = sala.Saluda(), luis = sala.Saluda();
    sala.Mesa(ana, "Ana");
    const std::string codigo = sala.Mesa(luis, "Luis");
    // He was alone at that table, so it closes at once and its code stops working, while his
    // connection stays open.
    sala.Manda(luis, SaleDeMesa{});
    EXPECT_EQ(sala.salon.Mesas(), 1u);
    sala.Manda(luis, EntraEnMesa{codigo, "Luis"});
    EXPECT_EQ(sala.UltimoError(luis).codigo, CodigoRechazo::Mesa);
    // Ana's table has been idle since instant zero: at 599 seconds it stands, and at 600 it closes
    // together with her connection.
    sala.Pasa(599s);
    EXPECT_EQ(sala.salon.Mesas(), 1u);
    sala.Pasa(1s);
    EXPECT_EQ(sala.salon.Mesas(), 0u);
    EXPECT_TRUE(sala.Cerrada(ana));
}

}  // namespace
