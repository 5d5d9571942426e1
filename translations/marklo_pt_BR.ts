<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AppStream</name>
    <message>
        <source>The teacher&apos;s class board for Vumo Tallimo</source>
        <translation>O painel da turma do professor para o Vumo Tallimo</translation>
    </message>
    <message>
        <source>Marklo collects the results of the pupils&apos; Vumo Tallimo rounds on the classroom network as they finish, keeps every one safely in a database, and shows them live, per pupil and per class, with charts, CSV export and a printable class report. Several classrooms can share one PostgreSQL database.</source>
        <translation>O Marklo reúne pela rede da sala de aula os resultados das rodadas do Vumo Tallimo assim que os alunos as terminam, guarda cada um com segurança em um banco de dados e os mostra em tempo real, por aluno e por turma, com gráficos, exportação em CSV e um relatório da turma para imprimir. Várias salas podem compartilhar um mesmo banco de dados PostgreSQL.</translation>
    </message>
</context>
<context>
    <name>DatabaseTarget</name>
    <message>
        <source>The database address is not a valid URL: %1</source>
        <translation>O endereço do banco de dados não é uma URL válida: %1</translation>
    </message>
    <message>
        <source>A password does not go in the database address. Put it in ~/.pgpass (or a PostgreSQL service file, or PGPASSWORD) instead.</source>
        <translation>A senha não deve ficar no endereço do banco de dados. Coloque-a em ~/.pgpass (ou em um arquivo de serviço do PostgreSQL, ou em PGPASSWORD).</translation>
    </message>
    <message>
        <source>The database port &quot;%1&quot; is not a port number.</source>
        <translation>A porta do banco de dados “%1” não é um número de porta.</translation>
    </message>
    <message>
        <source>The database option &quot;%1&quot; is not one that is passed on to PostgreSQL.</source>
        <translation>A opção de banco de dados “%1” não é repassada ao PostgreSQL.</translation>
    </message>
    <message>
        <source>No database was named.</source>
        <translation>Nenhum banco de dados foi indicado.</translation>
    </message>
</context>
<context>
    <name>DatagramFault</name>
    <message>
        <source>a score report</source>
        <translation>um relatório de pontuação</translation>
    </message>
    <message>
        <source>too short for a message header</source>
        <translation>curto demais para um cabeçalho de mensagem</translation>
    </message>
    <message>
        <source>larger than a score report can be</source>
        <translation>maior do que um relatório de pontuação pode ser</translation>
    </message>
    <message>
        <source>its length field does not match its size</source>
        <translation>o campo de comprimento não corresponde ao tamanho</translation>
    </message>
    <message>
        <source>not a score report (wrong command number)</source>
        <translation>não é um relatório de pontuação (número de comando errado)</translation>
    </message>
    <message>
        <source>its text is not valid UTF-8</source>
        <translation>o texto não é UTF-8 válido</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Class Board</source>
        <translation>Painel da turma</translation>
    </message>
    <message>
        <source>Collect and follow your pupils&apos; Vumo Tallimo results</source>
        <translation>Reúna e acompanhe os resultados dos seus alunos no Vumo Tallimo</translation>
    </message>
    <message>
        <source>fractions;results;class;teacher;</source>
        <translation>frações;resultados;turma;professor;professora;</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>(no name given)</source>
        <translation>(sem nome)</translation>
    </message>
</context>
<context>
    <name>ExchangeText</name>
    <message>
        <source>every day</source>
        <translation>todos os dias</translation>
    </message>
    <message>
        <source>%1 (not on the class list)</source>
        <translation>%1 (fora da lista da turma)</translation>
    </message>
    <message>
        <source>%1 (no school id)</source>
        <translation>%1 (sem ID escolar)</translation>
    </message>
    <message>
        <source>Could not write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Turma</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>School id</source>
        <translation>ID escolar</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>%1: average %</source>
        <translation>%1: média %</translation>
    </message>
    <message>
        <source>%1: last %</source>
        <translation>%1: última %</translation>
    </message>
    <message>
        <source>%1: best %</source>
        <translation>%1: melhor %</translation>
    </message>
    <message>
        <source>%1: struggling</source>
        <translation>%1: com dificuldade</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Hora do aluno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Class list</source>
        <translation>Lista da turma</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Other spellings</source>
        <translation>Outras grafias</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Name the file to write with --output</source>
        <translation>Indique com --output o arquivo a gravar</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 é um arquivo, não uma pasta</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 é uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>There is no folder %1</source>
        <translation>A pasta %1 não existe</translation>
    </message>
    <message>
        <source>Class list of %1: %2 pupils added, %3 updated</source>
        <translation>Lista da turma de %1 — alunos adicionados: %2; atualizados: %3</translation>
    </message>
    <message>
        <source>Wrote %1 results to %2</source>
        <translation>Resultados gravados em %2: %1</translation>
    </message>
    <message>
        <source>No pupil named %1 is in the database</source>
        <translation>Não há nenhum aluno chamado %1 no banco de dados</translation>
    </message>
    <message>
        <source>Wrote %1 to %2</source>
        <translation>Dados gravados em %2: %1</translation>
    </message>
    <message>
        <source>Erasing %1 removes %2. Nothing was erased: add --yes to erase it.</source>
        <translation>Apagar os dados de %1 remove o seguinte: %2. Nada foi apagado: acrescente --yes para apagar.</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>Dados de %1 apagados: %2</translation>
    </message>
    <message>
        <source>Wrote the grades of %1 for %2 to %3</source>
        <translation>Notas de %1 (%2) gravadas em %3</translation>
    </message>
    <message>
        <source>No OneRoster roster named this class&apos;s id; the classroom&apos;s name stands for it, so import the roster before the marks</source>
        <translation>Nenhuma lista OneRoster informou o ID desta turma; o nome da sala ocupa o lugar dele, então importe a lista antes das notas</translation>
    </message>
    <message>
        <source>Left out, as the school&apos;s systems would not know them: %1</source>
        <translation>Deixados de fora, pois os sistemas da escola não os reconheceriam: %1</translation>
    </message>
    <message>
        <source>Name the classroom with --classroom</source>
        <translation>Indique a sala com --classroom</translation>
    </message>
    <message>
        <source>There is no database %1</source>
        <translation>O banco de dados %1 não existe</translation>
    </message>
    <message>
        <source>Could not make the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>%1 is not a OneRoster roster: it has no manifest.csv</source>
        <translation>%1 não é uma lista OneRoster: não tem manifest.csv</translation>
    </message>
    <message>
        <source>The roster&apos;s manifest names no OneRoster 1.x version</source>
        <translation>O manifesto da lista não indica nenhuma versão 1.x do OneRoster</translation>
    </message>
    <message>
        <source>The roster needs users.csv and enrollments.csv</source>
        <translation>A lista OneRoster precisa de users.csv e enrollments.csv</translation>
    </message>
    <message>
        <source>The roster enrols no student in any class</source>
        <translation>A lista OneRoster não matricula nenhum aluno em nenhuma turma</translation>
    </message>
    <message>
        <source>The roster has several classes (%1); name one with the classroom</source>
        <translation>A lista OneRoster tem várias turmas (%1); dê à sala o nome de uma delas</translation>
    </message>
    <message>
        <source>There is no file %1</source>
        <translation>O arquivo %1 não existe</translation>
    </message>
    <message>
        <source>%1 is not a class list: it names no pupil</source>
        <translation>%1 não é uma lista da turma: não contém nenhum nome de aluno</translation>
    </message>
</context>
<context>
    <name>NewKeyFile</name>
    <message>
        <source>%1 already exists; a key file is never overwritten: use it as it is, or choose another name</source>
        <translation>%1 já existe; um arquivo de chave nunca é sobrescrito: use-o como está ou escolha outro nome</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>PeriodChoice</name>
    <message>
        <source>Every lesson and day</source>
        <translation>Todas as aulas e dias</translation>
    </message>
    <message>
        <source>Lessons in %1</source>
        <translation>Aulas (sala: %1)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dias</translation>
    </message>
    <message>
        <source>Day %1</source>
        <translation>Dia %1</translation>
    </message>
</context>
<context>
    <name>PracticeMode</name>
    <message>
        <source>Simple Recognition</source>
        <translation>Reconhecimento simples</translation>
    </message>
    <message>
        <source>Addition Practice</source>
        <translation>Adição de frações</translation>
    </message>
    <message>
        <source>Subtraction Practice</source>
        <translation>Subtração de frações</translation>
    </message>
    <message>
        <source>Reduce Fractions</source>
        <translation>Simplificar frações</translation>
    </message>
    <message>
        <source>Estimate Fractional Values</source>
        <translation>Estimar frações</translation>
    </message>
    <message>
        <source>Unknown mode</source>
        <translation>Modo desconhecido</translation>
    </message>
</context>
<context>
    <name>PupilRecordsText</name>
    <message numerus="yes">
        <source>%n result(s)</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n removed result(s)</source>
        <translation>
            <numerusform>%n resultado removido</numerusform>
            <numerusform>%n resultados removidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n spelling(s) of the name</source>
        <translation>
            <numerusform>%n grafia do nome</numerusform>
            <numerusform>%n grafias do nome</numerusform>
        </translation>
    </message>
    <message>
        <source>the class-list entry in %1</source>
        <translation>a entrada na lista da turma de %1</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Add to the Class List</source>
        <translation>Adicionar à lista da turma</translation>
    </message>
    <message>
        <source>A new pupil: %1</source>
        <translation>Um novo aluno: %1</translation>
    </message>
    <message>
        <source>Another spelling of %1</source>
        <translation>Outra grafia de %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is on nobody&apos;s class list. It is:</source>
        <translation>“%1” não está em nenhuma lista de turma. Esse nome é:</translation>
    </message>
    <message>
        <source>Who Is Struggling</source>
        <translation>Quem tem dificuldade</translation>
    </message>
    <message>
        <source>A pupil is struggling in a mode when the average is below</source>
        <translation>Um aluno tem dificuldade em um modo quando a média fica abaixo de</translation>
    </message>
    <message>
        <source>over the mode&apos;s last rounds, this many</source>
        <translation>número de rodadas recentes do modo consideradas:</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>%1: no rounds</source>
        <translation>%1: sem rodadas</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1: rodadas: %2; média: %3%</translation>
    </message>
    <message>
        <source>Score (%)</source>
        <translation>Pontuação (%)</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Rodada</translation>
    </message>
    <message>
        <source>Trend per mode (score in %)</source>
        <translation>Evolução por modo (pontuação em %)</translation>
    </message>
</context>
<context>
    <name>ResultJournal</name>
    <message>
        <source>Cannot read the journal %1: %2</source>
        <translation>Não é possível ler o registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1: %2</source>
        <translation>Não é possível gravar o registro %1: %2</translation>
    </message>
    <message>
        <source>Cannot write the journal %1 to the disk</source>
        <translation>Não é possível gravar o registro %1 no disco</translation>
    </message>
</context>
<context>
    <name>ResultStore</name>
    <message>
        <source>The Qt database driver %1 is not installed</source>
        <translation>O driver de banco de dados %1 do Qt não está instalado</translation>
    </message>
    <message>
        <source>Cannot open the database %1</source>
        <translation>Não é possível abrir o banco de dados %1</translation>
    </message>
    <message>
        <source>Cannot switch the database %1 to write-ahead logging</source>
        <translation>Não é possível passar o banco de dados %1 para o modo write-ahead logging (WAL)</translation>
    </message>
    <message>
        <source>Another program keeps the database %1 to itself</source>
        <translation>Outro programa está usando o banco de dados %1 com exclusividade</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Não é possível iniciar uma transação</translation>
    </message>
    <message>
        <source>Cannot lock the database for its upgrade</source>
        <translation>Não é possível bloquear o banco de dados para atualizá-lo</translation>
    </message>
    <message>
        <source>Cannot prepare the database</source>
        <translation>Não é possível preparar o banco de dados</translation>
    </message>
    <message>
        <source>The database was made by a newer Marklo (schema version %1; this Marklo knows up to %2). Please update Marklo.</source>
        <translation>O banco de dados foi criado por um Marklo mais novo (versão de esquema %1; este Marklo conhece até a %2). Atualize o Marklo.</translation>
    </message>
    <message>
        <source>Cannot upgrade the database to version %1</source>
        <translation>Não é possível atualizar o banco de dados para a versão %1</translation>
    </message>
    <message>
        <source>Cannot upgrade the database</source>
        <translation>Não é possível atualizar o banco de dados</translation>
    </message>
    <message>
        <source>The database is not open</source>
        <translation>O banco de dados não está aberto</translation>
    </message>
    <message>
        <source>Cannot store a result</source>
        <translation>Não é possível guardar um resultado</translation>
    </message>
    <message>
        <source>Cannot read the results</source>
        <translation>Não é possível ler os resultados</translation>
    </message>
    <message>
        <source>Cannot name the classroom</source>
        <translation>Não é possível dar nome à sala</translation>
    </message>
    <message>
        <source>Cannot move the result</source>
        <translation>Não é possível mover o resultado</translation>
    </message>
    <message>
        <source>The result is gone, or belongs to another classroom than %1</source>
        <translation>O resultado não existe mais ou pertence a uma sala diferente de %1</translation>
    </message>
    <message>
        <source>Cannot read the removed results</source>
        <translation>Não é possível ler os resultados removidos</translation>
    </message>
    <message>
        <source>Cannot start the lesson</source>
        <translation>Não é possível iniciar a aula</translation>
    </message>
    <message>
        <source>Cannot end the lesson</source>
        <translation>Não é possível encerrar a aula</translation>
    </message>
    <message>
        <source>Cannot read the lessons</source>
        <translation>Não é possível ler as aulas</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message numerus="yes">
        <source>%1 of %n result(s) shown</source>
        <translation>
            <numerusform>Resultados exibidos: %1 de %n</numerusform>
            <numerusform>Resultados exibidos: %1 de %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; %n malformed datagram(s) ignored</source>
        <translation>
            <numerusform>; datagramas malformados ignorados: %n</numerusform>
            <numerusform>; datagramas malformados ignorados: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>; %1 waiting for the database</source>
        <translation>; aguardando o banco de dados: %1</translation>
    </message>
    <message>
        <source>The database cannot be reached; trying again in %1 s (%2)</source>
        <translation>Não é possível conectar ao banco de dados; nova tentativa em %1 s (%2)</translation>
    </message>
    <message>
        <source>The database does not answer (%1)</source>
        <translation>O banco de dados não responde (%1)</translation>
    </message>
    <message>
        <source>The database does not take the results (%1)</source>
        <translation>O banco de dados não aceita os resultados (%1)</translation>
    </message>
</context>
<context>
    <name>marklo</name>
    <message>
        <source>the last round of a mode below %1 %</source>
        <translation>a última rodada de um modo abaixo de %1%</translation>
    </message>
    <message>
        <source>an average below %1 % over the last %2 rounds of a mode</source>
        <translation>uma média abaixo de %1% nas últimas %2 rodadas de um modo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Arquivo %1</translation>
    </message>
    <message>
        <source>could not start collecting; see the window&apos;s status line</source>
        <translation>não foi possível iniciar a coleta; veja a linha de status da janela</translation>
    </message>
</context>
<context>
    <name>tallimo</name>
    <message>
        <source>Vumo Tallimo sends nothing for a program id of 4 characters or fewer, such as &quot;%1&quot;.</source>
        <translation>O Vumo Tallimo não envia nada quando o ID do programa tem 4 caracteres ou menos, como “%1”.</translation>
    </message>
    <message>
        <source>232.0.0.0/8, which is kept for source-specific multicast</source>
        <translation>232.0.0.0/8, reservado para multicast de origem específica</translation>
    </message>
    <message>
        <source>224.0.0.0/24, which is kept for the network&apos;s own control traffic</source>
        <translation>224.0.0.0/24, reservado para o tráfego de controle da própria rede</translation>
    </message>
    <message>
        <source>The program id &quot;%1&quot; sends to the group %2, in %3: network switches and routers may not pass its results on. Make a new key file for the classroom if results do not arrive.</source>
        <translation>O ID do programa “%1” envia para o grupo %2, em %3: switches e roteadores da rede podem não repassar os resultados. Se os resultados não chegarem, crie um novo arquivo de chave para a sala.</translation>
    </message>
    <message>
        <source>the program id is empty</source>
        <translation>o ID do programa está vazio</translation>
    </message>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2</source>
        <translation>%1 não existe, não pode ser lido ou não tem um ID de programa na linha 2</translation>
    </message>
    <message>
        <source>Wrote the key file %1 with the new program id &quot;%2&quot;. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer.</source>
        <translation>Arquivo de chave %1 gravado com o novo ID de programa “%2”. Copie-o, com o nome MarkloKeyFile, para junto do Vumo Tallimo no computador de cada aluno.</translation>
    </message>
    <message>
        <source>%1 is damaged: %2</source>
        <translation>%1 está danificado: %2</translation>
    </message>
    <message>
        <source>its first line does not end within its first %1 MiB</source>
        <translation>a primeira linha não termina dentro dos primeiros %1 MiB</translation>
    </message>
    <message>
        <source>its second line does not end within %1 KiB</source>
        <translation>a segunda linha não termina dentro de %1 KiB</translation>
    </message>
    <message>
        <source>its second line holds a NUL byte</source>
        <translation>a segunda linha contém um byte NUL</translation>
    </message>
</context>
<context>
    <name>tallimo::ScoreReportReceiver</name>
    <message>
        <source>cannot use UDP port %1: %2</source>
        <translation>não é possível usar a porta UDP %1: %2</translation>
    </message>
    <message>
        <source>cannot join the group %1 (is this computer connected to a network?): %2</source>
        <translation>não é possível entrar no grupo %1 (o computador está conectado a uma rede?): %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo</name>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Hora do aluno</translation>
    </message>
    <message>
        <source>Received (UTC)</source>
        <translation>Recebido (UTC)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message>
        <source>Classroom: %1</source>
        <translation>Sala: %1</translation>
    </message>
    <message>
        <source>Period: %1</source>
        <translation>Período: %1</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impresso em %1</translation>
    </message>
    <message>
        <source>Rounds: %1</source>
        <translation>Rodadas: %1</translation>
    </message>
    <message>
        <source>Pupils: %1 (no class list)</source>
        <translation>Alunos: %1 (sem lista da turma)</translation>
    </message>
    <message>
        <source>Pupils on the class list: %1, of whom %2 played</source>
        <translation>Alunos na lista da turma: %1; praticaram: %2</translation>
    </message>
    <message>
        <source>Names on nobody&apos;s class list: %1</source>
        <translation>Nomes fora de qualquer lista de turma: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguém</translation>
    </message>
    <message>
        <source>Not played:</source>
        <translation>Não praticaram:</translation>
    </message>
    <message>
        <source>Struggling:</source>
        <translation>Com dificuldade:</translation>
    </message>
    <message>
        <source>Struggling means %1.</source>
        <translation>“Com dificuldade” significa: %1.</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>For each mode: average / last / best score in %; &quot;!&quot; marks struggling: %1.</source>
        <translation>Por modo, em %: média / última / melhor rodada; “!” = com dificuldade: %1.</translation>
    </message>
    <message>
        <source>&quot;*&quot; marks a name that is not on the class list.</source>
        <translation>“*” marca um nome que não está na lista da turma.</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>Class report: %1, %2</source>
        <translation>Relatório da turma: %1, %2</translation>
    </message>
    <message>
        <source>Marklo, the teacher&apos;s class board: collects the pupils&apos; Vumo Tallimo results.</source>
        <translation>Marklo, o painel da turma do professor: reúne os resultados dos alunos no Vumo Tallimo.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Collect for the program id of this key file.</source>
        <translation>Coleta para o ID de programa deste arquivo de chave.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Keep the results in this SQLite file or PostgreSQL database (postgresql://user@host:port/name; the password comes from ~/.pgpass).</source>
        <translation>Guarda os resultados neste arquivo SQLite ou banco de dados PostgreSQL (postgresql://usuario@servidor:porta/nome; a senha vem de ~/.pgpass).</translation>
    </message>
    <message>
        <source>DATABASE</source>
        <translation>BANCO</translation>
    </message>
    <message>
        <source>The classroom name stored with each result.</source>
        <translation>O nome da sala guardado com cada resultado.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>Import the classroom&apos;s class list: a OneRoster roster (its folder or manifest.csv), a Moodle participants export, or a list of names; then stop.</source>
        <translation>Importa a lista da turma da sala: uma lista OneRoster (a pasta dela ou o manifest.csv), uma exportação de participantes do Moodle ou uma lista de nomes; depois encerra.</translation>
    </message>
    <message>
        <source>Write the classroom&apos;s results as csv, xlsx, moodle (grade import) or oneroster (gradebook folder) to --output; then stop.</source>
        <translation>Grava os resultados da sala em --output como csv, xlsx, moodle (importação de notas) ou oneroster (pasta de notas); depois encerra.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMATO</translation>
    </message>
    <message>
        <source>The file or folder an export writes.</source>
        <translation>O arquivo ou a pasta que uma exportação grava.</translation>
    </message>
    <message>
        <source>PATH</source>
        <translation>CAMINHO</translation>
    </message>
    <message>
        <source>Export from this day on (YYYY-MM-DD).</source>
        <translation>Exporta a partir deste dia (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>Export up to this day (YYYY-MM-DD).</source>
        <translation>Exporta até este dia, inclusive (AAAA-MM-DD).</translation>
    </message>
    <message>
        <source>The grade of a mode in moodle and oneroster exports: latest, best or average (the default).</source>
        <translation>A nota de um modo nas exportações moodle e oneroster: latest (a última rodada), best (a melhor rodada) ou average (a média, o padrão).</translation>
    </message>
    <message>
        <source>CHOICE</source>
        <translation>OPÇÃO</translation>
    </message>
    <message>
        <source>Write everything stored about this pupil to --output as JSON; then stop.</source>
        <translation>Grava em --output, como JSON, tudo o que está guardado sobre este aluno; depois encerra.</translation>
    </message>
    <message>
        <source>Erase every result, spelling and class-list entry of this pupil (with --yes); then stop.</source>
        <translation>Apaga todos os resultados, grafias e entradas na lista da turma deste aluno (com --yes); depois encerra.</translation>
    </message>
    <message>
        <source>Confirm an erasure.</source>
        <translation>Confirma que os dados serão apagados.</translation>
    </message>
    <message>
        <source>--%1 belongs to --export, --export-pupil or --erase-pupil</source>
        <translation>--%1 só vale com --export, --export-pupil ou --erase-pupil</translation>
    </message>
    <message>
        <source>Give one of --import-class-list, --export, --export-pupil and --erase-pupil at a time</source>
        <translation>Use só uma destas opções por vez: --import-class-list, --export, --export-pupil ou --erase-pupil</translation>
    </message>
    <message>
        <source>Unknown export format %1: choose csv, xlsx, moodle or oneroster</source>
        <translation>Formato de exportação desconhecido: %1 (escolha csv, xlsx, moodle ou oneroster)</translation>
    </message>
    <message>
        <source>Unknown grade %1: choose latest, best or average</source>
        <translation>Nota desconhecida: %1 (escolha latest, best ou average)</translation>
    </message>
    <message>
        <source>%1 is not a day: write it as YYYY-MM-DD</source>
        <translation>%1 não é uma data: escreva no formato AAAA-MM-DD</translation>
    </message>
    <message>
        <source>--from is after --to</source>
        <translation>--from é posterior a --to</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassBoard</name>
    <message>
        <source>%1 is missing, unreadable or has no program id on its line 2.</source>
        <translation>%1 não existe, não pode ser lido ou não tem um ID de programa na linha 2.</translation>
    </message>
    <message>
        <source>Ignored a malformed datagram from %1: %2.</source>
        <translation>Datagrama malformado de %1 ignorado: %2.</translation>
    </message>
    <message>
        <source>opening %1</source>
        <translation>abrindo %1</translation>
    </message>
    <message>
        <source>reading the older results</source>
        <translation>lendo os resultados anteriores</translation>
    </message>
    <message>
        <source>copying the class list</source>
        <translation>copiando a lista da turma</translation>
    </message>
    <message numerus="yes">
        <source>Copied %n result(s) from %1, with the class list of %2 pupil(s) and their other spellings.</source>
        <translation>
            <numerusform>%n resultado copiado de %1, com a lista da turma (alunos: %2) e as outras grafias dos nomes.</numerusform>
            <numerusform>%n resultados copiados de %1, com a lista da turma (alunos: %2) e as outras grafias dos nomes.</numerusform>
        </translation>
    </message>
    <message>
        <source>moving the results to %1</source>
        <translation>movendo os resultados para %1</translation>
    </message>
    <message>
        <source>starting the lesson %1</source>
        <translation>iniciando a aula %1</translation>
    </message>
    <message>
        <source>ending the lesson</source>
        <translation>encerrando a aula</translation>
    </message>
    <message>
        <source>reading the lessons</source>
        <translation>lendo as aulas</translation>
    </message>
    <message>
        <source>removing a result</source>
        <translation>removendo um resultado</translation>
    </message>
    <message>
        <source>Removed a result; View, Removed Results can put it back.</source>
        <translation>Resultado removido; “Exibir › Resultados removidos” pode trazê-lo de volta.</translation>
    </message>
    <message>
        <source>putting a result back</source>
        <translation>restaurando um resultado</translation>
    </message>
    <message>
        <source>reading the removed results</source>
        <translation>lendo os resultados removidos</translation>
    </message>
    <message>
        <source>adding %1 to the class list</source>
        <translation>adicionando %1 à lista da turma</translation>
    </message>
    <message>
        <source>reading the class list</source>
        <translation>lendo a lista da turma</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassListDialog</name>
    <message>
        <source>Class List: %1</source>
        <translation>Lista da turma: %1</translation>
    </message>
    <message>
        <source>Pupil and other spellings</source>
        <translation>Aluno e outras grafias</translation>
    </message>
    <message>
        <source>Add &amp;Pupil...</source>
        <translation>Adicionar &amp;aluno...</translation>
    </message>
    <message>
        <source>Add &amp;Spelling...</source>
        <translation>Adicionar &amp;grafia...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importar...</translation>
    </message>
    <message>
        <source>A received name belongs to a pupil when it matches the pupil&apos;s name or another spelling, whatever its case and spaces. The results themselves are never changed.</source>
        <translation>Um nome recebido pertence a um aluno quando é igual ao nome do aluno ou a outra grafia dele, sem contar maiúsculas, minúsculas e espaços. Os resultados em si nunca são alterados.</translation>
    </message>
    <message>
        <source>Add a Pupil</source>
        <translation>Adicionar um aluno</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Choose the pupil first.</source>
        <translation>Escolha primeiro o aluno.</translation>
    </message>
    <message>
        <source>Add a Spelling</source>
        <translation>Adicionar uma grafia</translation>
    </message>
    <message>
        <source>Another spelling of this pupil&apos;s name:</source>
        <translation>Outra grafia do nome deste aluno:</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importar uma lista da turma</translation>
    </message>
    <message>
        <source>Lists of names (*.csv *.txt);;Every file (*)</source>
        <translation>Listas de nomes (*.csv *.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Added %1 of the %2 names in %3; the others were on the list already.</source>
        <translation>Nomes adicionados de %3: %1 de %2; os outros já estavam na lista.</translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Aguardando o banco de dados: %1...</translation>
    </message>
    <message>
        <source>adding a pupil</source>
        <translation>adicionando um aluno</translation>
    </message>
    <message>
        <source>adding a spelling</source>
        <translation>adicionando uma grafia</translation>
    </message>
    <message>
        <source>removing from the class list</source>
        <translation>removendo da lista da turma</translation>
    </message>
    <message>
        <source>importing %1</source>
        <translation>importando %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassOverviewWindow</name>
    <message>
        <source>Class Overview</source>
        <translation>Visão geral da turma</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassView</name>
    <message>
        <source>Rule...</source>
        <translation>Critério...</translation>
    </message>
    <message>
        <source>Class List...</source>
        <translation>Lista da turma...</translation>
    </message>
    <message>
        <source>Struggling: %1.</source>
        <translation>Com dificuldade: %1.</translation>
    </message>
    <message>
        <source>nobody</source>
        <translation>ninguém</translation>
    </message>
    <message>
        <source>No class list for this classroom yet: Class List... adds or imports one.</source>
        <translation>Esta sala ainda não tem lista da turma: “Lista da turma...” cria ou importa uma.</translation>
    </message>
    <message>
        <source>Not played: %1</source>
        <translation>Não praticaram: %1</translation>
    </message>
    <message>
        <source>Struggling: %1</source>
        <translation>Com dificuldade: %1</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ClassViewModel</name>
    <message>
        <source>not on the class list</source>
        <translation>fora da lista da turma</translation>
    </message>
    <message>
        <source>not played</source>
        <translation>não praticou</translation>
    </message>
    <message>
        <source>struggling: %1</source>
        <translation>com dificuldade: %1</translation>
    </message>
    <message>
        <source>%1: rounds %2, average %3%</source>
        <translation>%1: rodadas: %2; média: %3%</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Rounds in the lesson</source>
        <translation>Rodadas (aula)</translation>
    </message>
    <message>
        <source>Rounds that day</source>
        <translation>Rodadas (dia)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Situação</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::DeletedResultsDialog</name>
    <message>
        <source>Removed Results</source>
        <translation>Resultados removidos</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>Removed by</source>
        <translation>Removido por</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Removido em</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::FilterBar</name>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Every mode</source>
        <translation>Todos os modos</translation>
    </message>
    <message>
        <source>Every classroom</source>
        <translation>Todas as salas</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to</source>
        <translation>até</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 até %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::KeyFileDialog</name>
    <message>
        <source>Key File</source>
        <translation>Arquivo de chave</translation>
    </message>
    <message>
        <source>Copy the key file, named exactly MarkloKeyFile, onto every pupil&apos;s computer: into the folder that holds Vumo Tallimo (next to &quot;Vumo Tallimo.app&quot;), or, where Vumo Tallimo was installed as a package, to /etc/vumo-tallimo/MarkloKeyFile. Vumo Tallimo then sends each result to this Marklo; nothing else needs setting up.</source>
        <translation>Copie o arquivo de chave, com o nome exato MarkloKeyFile, para o computador de cada aluno: na pasta que contém o Vumo Tallimo (ao lado de “Vumo Tallimo.app”) ou, onde o Vumo Tallimo foi instalado como pacote, em /etc/vumo-tallimo/MarkloKeyFile. O Vumo Tallimo passa então a enviar cada resultado para este Marklo; não é preciso configurar mais nada.</translation>
    </message>
    <message>
        <source>&amp;New Key File...</source>
        <translation>&amp;Novo arquivo de chave...</translation>
    </message>
    <message>
        <source>&amp;Open Key File...</source>
        <translation>&amp;Abrir arquivo de chave...</translation>
    </message>
    <message>
        <source>Save a &amp;Copy...</source>
        <translation>Salvar uma &amp;cópia...</translation>
    </message>
    <message>
        <source>New key file</source>
        <translation>Novo arquivo de chave</translation>
    </message>
    <message>
        <source>Open a key file</source>
        <translation>Abrir um arquivo de chave</translation>
    </message>
    <message>
        <source>Save a copy of the key file</source>
        <translation>Salvar uma cópia do arquivo de chave</translation>
    </message>
    <message>
        <source>No key file yet. Make a new one, or open the one your school already uses.</source>
        <translation>Ainda não há arquivo de chave. Crie um novo ou abra o que a sua escola já usa.</translation>
    </message>
    <message>
        <source>Key file: %1
Program id: %2
Group: %3, UDP port 5563</source>
        <translation>Arquivo de chave: %1
ID do programa: %2
Grupo: %3, porta UDP 5563</translation>
    </message>
    <message>
        <source>Made a new key file.</source>
        <translation>Novo arquivo de chave criado.</translation>
    </message>
    <message>
        <source>%1 is not a key file: it has no program id on its line 2.</source>
        <translation>%1 não é um arquivo de chave: não há ID de programa na linha 2.</translation>
    </message>
    <message>
        <source>There is no key file to copy yet: make a new one or open the one your school uses first.</source>
        <translation>Ainda não há arquivo de chave para copiar: primeiro crie um novo ou abra o que a sua escola usa.</translation>
    </message>
    <message>
        <source>Cannot replace %1.</source>
        <translation>Não é possível substituir %1.</translation>
    </message>
    <message>
        <source>Cannot save a copy to %1.</source>
        <translation>Não é possível salvar uma cópia em %1.</translation>
    </message>
    <message>
        <source>Saved a copy to %1.</source>
        <translation>Cópia salva em %1.</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloGuide</name>
    <message>
        <source>Marklo Guide</source>
        <translation>Guia do Marklo</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Marklo in five steps&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Key file.&lt;/b&gt; File, Key File, New Key File makes a key file. Copy it, named MarkloKeyFile, next to Vumo Tallimo on every pupil&apos;s computer. Marklo then collects every result those computers send.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Classroom.&lt;/b&gt; File, Settings names the classroom stored with each result. Until it is named, Marklo uses the computer&apos;s name.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Lessons.&lt;/b&gt; Lesson, Start a Lesson groups the results that arrive until Lesson, End the Lesson.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filters.&lt;/b&gt; The row above the table keeps only the results of a pupil, a practice mode, a classroom, a lesson or day, or a range of days. The status line says how many of all the results are shown.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Looking closer.&lt;/b&gt; Double-click a result for the pupil&apos;s page; View, Class Overview shows how the shown results spread. Both follow new results as they arrive. File, Export CSV and Class Report (PDF) write what is shown.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;A result removed by mistake comes back from View, Removed Results. A shared PostgreSQL database is set in File, Settings; its password belongs in ~/.pgpass, never in Marklo.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;O Marklo em cinco passos&lt;/h2&gt;&lt;ol&gt;&lt;li&gt;&lt;b&gt;Arquivo de chave.&lt;/b&gt; “Arquivo › Arquivo de chave › Novo arquivo de chave” cria um arquivo de chave. Copie-o, com o nome MarkloKeyFile, para junto do Vumo Tallimo no computador de cada aluno. O Marklo passa então a reunir todos os resultados que esses computadores enviam.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Sala.&lt;/b&gt; Em “Arquivo › Configurações”, dê nome à sala que fica guardada com cada resultado. Enquanto ela não tiver nome, o Marklo usa o nome do computador.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Aulas.&lt;/b&gt; “Aula › Iniciar uma aula” agrupa os resultados que chegam até “Aula › Encerrar a aula”.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Filtros.&lt;/b&gt; A linha acima da tabela deixa à vista só os resultados de um aluno, de um modo de prática, de uma sala, de uma aula ou dia, ou de um período de dias. A linha de status diz quantos de todos os resultados estão sendo exibidos.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Olhando de perto.&lt;/b&gt; Clique duas vezes em um resultado para abrir a página do aluno; “Exibir › Visão geral da turma” mostra como os resultados exibidos se distribuem. As duas acompanham os novos resultados assim que chegam. “Arquivo › Exportar CSV” e “Relatório da turma (PDF)” gravam o que está sendo exibido.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Um resultado removido por engano volta por “Exibir › Resultados removidos”. Um banco de dados PostgreSQL compartilhado é definido em “Arquivo › Configurações”; a senha dele fica em ~/.pgpass, nunca no Marklo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>About Marklo</source>
        <translation>Sobre o Marklo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;The teacher&apos;s class board for Vumo Tallimo: it collects the pupils&apos; results on the school&apos;s network, keeps them and shows them per pupil and per class.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Marklo %1&lt;/b&gt;&lt;/p&gt;&lt;p&gt;O painel da turma do professor para o Vumo Tallimo: reúne os resultados dos alunos pela rede da escola, guarda-os e os mostra por aluno e por turma.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::MarkloWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Key File...</source>
        <translation>Arquivo de &amp;chave...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>C&amp;onfigurações...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>E&amp;xportar CSV...</translation>
    </message>
    <message>
        <source>Export the results</source>
        <translation>Exportar os resultados</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Class &amp;List...</source>
        <translation>&amp;Lista da turma...</translation>
    </message>
    <message>
        <source>&amp;Print Class Report...</source>
        <translation>&amp;Imprimir relatório da turma...</translation>
    </message>
    <message>
        <source>Class Report with Every R&amp;ound</source>
        <translation>Relatório da turma com &amp;todas as rodadas</translation>
    </message>
    <message>
        <source>Class &amp;Report (PDF)...</source>
        <translation>&amp;Relatório da turma (PDF)...</translation>
    </message>
    <message>
        <source>Save the class report</source>
        <translation>Salvar o relatório da turma</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Arquivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Lesson</source>
        <translation>Au&amp;la</translation>
    </message>
    <message>
        <source>&amp;Start a Lesson...</source>
        <translation>&amp;Iniciar uma aula...</translation>
    </message>
    <message>
        <source>&amp;End the Lesson</source>
        <translation>&amp;Encerrar a aula</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Pupil&apos;s Page</source>
        <translation>&amp;Página do aluno</translation>
    </message>
    <message>
        <source>Class &amp;Overview</source>
        <translation>&amp;Visão geral da turma</translation>
    </message>
    <message>
        <source>&amp;Removed Results...</source>
        <translation>&amp;Resultados removidos...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Marklo &amp;Guide</source>
        <translation>&amp;Guia do Marklo</translation>
    </message>
    <message>
        <source>&amp;About Marklo</source>
        <translation>&amp;Sobre o Marklo</translation>
    </message>
    <message>
        <source>&amp;Remove Result...</source>
        <translation>&amp;Remover resultado...</translation>
    </message>
    <message>
        <source>&amp;Add Name to the Class List...</source>
        <translation>&amp;Adicionar nome à lista da turma...</translation>
    </message>
    <message>
        <source>Start a Lesson</source>
        <translation>Iniciar uma aula</translation>
    </message>
    <message>
        <source>Lesson name:</source>
        <translation>Nome da aula:</translation>
    </message>
    <message>
        <source>Remove Result</source>
        <translation>Remover resultado</translation>
    </message>
    <message>
        <source>Remove the result of %1 (%2, received %3)? It can be put back from View, Removed Results.</source>
        <translation>Remover o resultado de %1 (%2, recebido em %3)? Ele pode ser trazido de volta em “Exibir › Resultados removidos”.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n result(s) to %1</source>
        <translation>
            <numerusform>%n resultado exportado para %1</numerusform>
            <numerusform>%n resultados exportados para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Wrote the class report %1</source>
        <translation>Relatório da turma gravado: %1</translation>
    </message>
    <message>
        <source>Marklo</source>
        <translation>Marklo</translation>
    </message>
    <message>
        <source>Copy the Results?</source>
        <translation>Copiar os resultados?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Do Not Copy</source>
        <translation>Não copiar</translation>
    </message>
    <message>
        <source>Not collecting: choose or make a key file (File, Key File...).</source>
        <translation>Sem coleta: escolha ou crie um arquivo de chave (“Arquivo › Arquivo de chave...”).</translation>
    </message>
    <message>
        <source>Collecting for program id &quot;%1&quot; (group %2, UDP port %3).</source>
        <translation>Coletando para o ID de programa “%1” (grupo %2, porta UDP %3).</translation>
    </message>
    <message>
        <source>Classroom: %1.</source>
        <translation>Sala: %1.</translation>
    </message>
    <message>
        <source>Classroom: %1 (not named yet: File, Settings).</source>
        <translation>Sala: %1 (ainda sem nome: “Arquivo › Configurações”).</translation>
    </message>
    <message>
        <source>Database: %1.</source>
        <translation>Banco de dados: %1.</translation>
    </message>
    <message>
        <source>Lesson: %1.</source>
        <translation>Aula: %1.</translation>
    </message>
    <message>
        <source>Results Waiting</source>
        <translation>Resultados aguardando</translation>
    </message>
    <message numerus="yes">
        <source>%n result(s) are waiting for the database.

They are kept in %1 and stored when Marklo next starts and reaches the database.</source>
        <translation>
            <numerusform>%n resultado está aguardando o banco de dados.

Ele fica guardado em %1 e será gravado quando o Marklo for iniciado de novo e conseguir acessar o banco de dados.</numerusform>
            <numerusform>%n resultados estão aguardando o banco de dados.

Eles ficam guardados em %1 e serão gravados quando o Marklo for iniciado de novo e conseguir acessar o banco de dados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep Waiting</source>
        <translation>Continuar aguardando</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Results</source>
        <translation>&amp;Resultados</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Turma</translation>
    </message>
    <message>
        <source>This lesson: %1</source>
        <translation>Esta aula: %1</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoje, %1</translation>
    </message>
    <message>
        <source>The result is of another classroom, %1.</source>
        <translation>O resultado é de outra sala: %1.</translation>
    </message>
    <message>
        <source>Every result</source>
        <translation>Todos os resultados</translation>
    </message>
    <message>
        <source>Class report</source>
        <translation>Relatório da turma</translation>
    </message>
    <message numerus="yes">
        <source>Copy the %n result(s) of %1 into %2, with the class list of %3 and its other spellings? A result or a name that %2 holds already is not copied again.</source>
        <translation>
            <numerusform>Copiar o %n resultado de %1 para %2, com a lista da turma de %3 e as outras grafias dos nomes? Um resultado ou nome que já esteja em %2 não é copiado de novo.</numerusform>
            <numerusform>Copiar os %n resultados de %1 para %2, com a lista da turma de %3 e as outras grafias dos nomes? Um resultado ou nome que já esteja em %2 não é copiado de novo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the database: %1...</source>
        <translation>Aguardando o banco de dados: %1...</translation>
    </message>
    <message>
        <source>S&amp;chool&apos;s Systems</source>
        <translation>Sistemas da &amp;escola</translation>
    </message>
    <message>
        <source>&amp;Import a Class List...</source>
        <translation>&amp;Importar uma lista da turma...</translation>
    </message>
    <message>
        <source>Export a &amp;Workbook (.xlsx)...</source>
        <translation>Exportar uma &amp;planilha (.xlsx)...</translation>
    </message>
    <message>
        <source>Export Grades for &amp;Moodle...</source>
        <translation>Exportar notas para o &amp;Moodle...</translation>
    </message>
    <message>
        <source>Export a &amp;OneRoster Gradebook...</source>
        <translation>Exportar notas para o &amp;OneRoster...</translation>
    </message>
    <message>
        <source>Export a &amp;Pupil&apos;s Data...</source>
        <translation>Exportar os &amp;dados de um aluno...</translation>
    </message>
    <message>
        <source>&amp;Erase a Pupil...</source>
        <translation>&amp;Apagar os dados de um aluno...</translation>
    </message>
    <message>
        <source>Import a Class List</source>
        <translation>Importar uma lista da turma</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;OneRoster manifest (manifest.csv);;All files (*)</source>
        <translation>Listas da turma (*.csv *.txt);;Manifesto OneRoster (manifest.csv);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Importing the class list</source>
        <translation>Importando a lista da turma</translation>
    </message>
    <message>
        <source>The latest round</source>
        <translation>A última rodada</translation>
    </message>
    <message>
        <source>The best round</source>
        <translation>A melhor rodada</translation>
    </message>
    <message>
        <source>The average of the rounds</source>
        <translation>A média das rodadas</translation>
    </message>
    <message>
        <source>Grades</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Each practice mode&apos;s grade is:</source>
        <translation>A nota de cada modo de prática é:</translation>
    </message>
    <message>
        <source>Export a Workbook</source>
        <translation>Exportar uma planilha</translation>
    </message>
    <message>
        <source>Workbooks (*.xlsx)</source>
        <translation>Planilhas (*.xlsx)</translation>
    </message>
    <message>
        <source>Export Grades for Moodle</source>
        <translation>Exportar notas para o Moodle</translation>
    </message>
    <message>
        <source>Export a OneRoster Gradebook (a folder)</source>
        <translation>Exportar notas para o OneRoster (uma pasta)</translation>
    </message>
    <message>
        <source>Exporting the grades</source>
        <translation>Exportando as notas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportação</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <translation>Aluno:</translation>
    </message>
    <message>
        <source>Export a Pupil&apos;s Data</source>
        <translation>Exportar os dados de um aluno</translation>
    </message>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Arquivos JSON (*.json)</translation>
    </message>
    <message>
        <source>Exporting the pupil&apos;s data</source>
        <translation>Exportando os dados do aluno</translation>
    </message>
    <message>
        <source>Erase a Pupil</source>
        <translation>Apagar os dados de um aluno</translation>
    </message>
    <message>
        <source>Finding the pupil&apos;s data</source>
        <translation>Procurando os dados do aluno</translation>
    </message>
    <message>
        <source>No pupil named %1 is in %2.</source>
        <translation>Não há nenhum aluno chamado %1 em %2.</translation>
    </message>
    <message>
        <source>Erase everything stored about %1 in %2: %3? This cannot be undone. Afterwards only the date and the number of rows erased remain.</source>
        <translation>Apagar tudo o que está guardado sobre %1 em %2: %3? Isso não pode ser desfeito. Depois, restam apenas a data e o número de linhas apagadas.</translation>
    </message>
    <message>
        <source>Erasing the pupil</source>
        <translation>Apagando os dados do aluno</translation>
    </message>
    <message>
        <source>Erased %1: %2</source>
        <translation>Dados de %1 apagados: %2</translation>
    </message>
    <message>
        <source>Removing old results</source>
        <translation>Removendo resultados antigos</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::PupilPage</name>
    <message>
        <source>Pupil: %1</source>
        <translation>Aluno: %1</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Rodadas</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ReportPages</name>
    <message>
        <source>Class report: %1</source>
        <translation>Relatório da turma: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::ResultTableModel</name>
    <message>
        <source>%1
Not on the class list of %2</source>
        <translation>%1
Fora da lista da turma de %2</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Pupil&apos;s time</source>
        <translation>Hora do aluno</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Recebido</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Sala</translation>
    </message>
</context>
<context>
    <name>tallimo::marklo::SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Leave the database empty to keep the results on this computer. For a school&apos;s shared PostgreSQL server, write postgresql://user@server/database; put the password in ~/.pgpass, never here.</source>
        <translation>Deixe o campo “Banco de dados” vazio para guardar os resultados neste computador. Para um servidor PostgreSQL compartilhado da escola, escreva postgresql://usuario@servidor/banco; coloque a senha em ~/.pgpass, nunca aqui.</translation>
    </message>
    <message>
        <source>Classroom:</source>
        <translation>Sala:</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Banco de dados:</translation>
    </message>
    <message>
        <source>Keep every result</source>
        <translation>Manter todos os resultados</translation>
    </message>
    <message>
        <source> months</source>
        <translation> </translation>
    </message>
    <message>
        <source>Results older than this are removed at start and once a day.</source>
        <translation>Resultados mais antigos que isso são removidos ao iniciar e uma vez por dia.</translation>
    </message>
    <message>
        <source>Keep results for:</source>
        <translation>Manter os resultados (meses):</translation>
    </message>
</context>
<context>
    <name>tallimo::store</name>
    <message>
        <source>Cannot read the journal %1</source>
        <translation>Não é possível ler o registro %1</translation>
    </message>
    <message>
        <source>A running Marklo still holds results of this pupil in its journal %1; try again once they are stored or Marklo is closed</source>
        <translation>Um Marklo em execução ainda guarda resultados deste aluno no registro %1; tente de novo depois que eles forem guardados ou que o Marklo for fechado</translation>
    </message>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Não é possível gravar o registro %1</translation>
    </message>
    <message>
        <source>Cannot update the class list</source>
        <translation>Não é possível atualizar a lista da turma</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Não é possível iniciar uma transação</translation>
    </message>
</context>
<context>
    <name>tallimo::store::ClassListStore</name>
    <message>
        <source>Cannot read the class list</source>
        <translation>Não é possível ler a lista da turma</translation>
    </message>
    <message>
        <source>Cannot add the pupil</source>
        <translation>Não é possível adicionar o aluno</translation>
    </message>
    <message>
        <source>A pupil needs a name</source>
        <translation>Um aluno precisa de um nome</translation>
    </message>
    <message>
        <source>Cannot start a transaction</source>
        <translation>Não é possível iniciar uma transação</translation>
    </message>
    <message>
        <source>Cannot add the pupils</source>
        <translation>Não é possível adicionar os alunos</translation>
    </message>
    <message>
        <source>Cannot remove the pupil</source>
        <translation>Não é possível remover o aluno</translation>
    </message>
    <message>
        <source>An empty name cannot be an alias</source>
        <translation>Um nome vazio não pode ser outra grafia</translation>
    </message>
    <message>
        <source>Cannot add the alias</source>
        <translation>Não é possível adicionar a outra grafia</translation>
    </message>
    <message>
        <source>The pupil is no longer on the class list</source>
        <translation>O aluno não está mais na lista da turma</translation>
    </message>
    <message>
        <source>Cannot remove the alias</source>
        <translation>Não é possível remover a outra grafia</translation>
    </message>
</context>
<context>
    <name>tallimo::store::StoreQueue</name>
    <message>
        <source>Cannot write the journal %1</source>
        <translation>Não é possível gravar o registro %1</translation>
    </message>
    <message>
        <source>Every journal next to %1 is in use by another program.</source>
        <translation>Todos os registros ao lado de %1 estão sendo usados por outro programa.</translation>
    </message>
    <message>
        <source>no answer for %1 s</source>
        <translation>sem resposta há %1 s</translation>
    </message>
</context>
</TS>
